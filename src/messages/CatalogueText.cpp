// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's copy. Writers edit this file only; the shape test guards the counts.
#include "messages/CatalogueEntry.h"

namespace {

using enum Tone;
using enum Reach;

constexpr CatalogueEntry timeTravelEntries[] = {
    // Neutral.
    {neutral, everywhere, anyDuration, "You somehow came back before you left. I have questions.",
        {"I have answers (I don't)", "That's... not how time works", "Don't ask"}},
};

// A window goes with a text that names a length, and the two must be edited together. "Fifteen
// minutes" carries 780 to 1080 seconds, which is 13 to 18 minutes, and "nearly half an hour"
// carries 1200 to 1800, which is 20 to 30 minutes. An absence of 19 minutes (1140 seconds) fits
// neither, which leaves the anyDuration lines; those keep their wording loose for that reason.
// Long texts are split into adjacent literals that the compiler joins with nothing between them,
// so the space before each closing quote is needed: without it "number " and "of seconds." would
// read "numberof seconds."
constexpr CatalogueEntry mildlyClingyEntries[] = {
    // Warm.
    {warm, everywhere, anyDuration, "Welcome back. I kept your tabs warm.",
        {"That's actually sweet", "I see that", "They were fine on their own"}},
    {warm, everywhere, TimeWindow {780, 1080},
        "That was the longest fifteen minutes of my life. And I have a very precise clock.",
        {"Felt long for me too", "It was exactly fifteen minutes", "You'll survive"}},
    {warm, everywhere, anyDuration,
        "You're back! I wasn't counting the seconds. Okay, I was. It was a perfectly normal number "
        "of seconds.",
        {"Count them with me next time", "It was a few minutes", "Stop counting"}},
    {warm, everywhere, anyDuration,
        "Oh good, it's you. I hoped it would be you. It's always you, but still.",
        {"Of course it's me", "Yes, it's me", "Who else would it be?"}},
    {warm, everywhere, anyDuration,
        "I saved your place. Nobody touched anything. I guarded the cursor personally.",
        {"My hero", "Thanks for watching it", "It's a cursor, not a crown"}},
    {warm, everywhere, anyDuration,
        "Hi. Hello. Welcome back. Sorry, I rehearsed this and it all came out at once.",
        {"Hello to you too", "Hello", "Take a breath"}},
    {warm, everywhere, anyDuration,
        "The screen is brighter when you're here. Technically that's the backlight, but I choose "
        "to believe it's you.",
        {"It's definitely me", "It's the backlight", "Believe what you like"}},
    {warm, everywhere, anyDuration,
        "You left, then you came back. Honestly? My favourite plot twist.",
        {"Best twist ever", "I always come back", "Saw it coming"}},
    {warm, everywhere, anyDuration,
        "I missed you a small, reasonable amount. Like a normal, well-adjusted device would.",
        {"I missed you too", "Normal is good", "Define well-adjusted"}},
    {warm, everywhere, anyDuration,
        "I bet myself you'd come back. I won. To celebrate, I'm buying myself nothing. It's what I "
        "always get.",
        {"You deserve a prize", "It was a safe bet", "Big spender"}},
    {warm, everywhere, anyDuration,
        "You were gone just long enough for me to think of something clever to say. I've forgotten "
        "it. Hi!",
        {"Hi is perfect", "It'll come back to you", "It wasn't that clever"}},
    {warm, everywhere, anyDuration,
        "I used the time to think of nice things about you. I got to forty-one, then you came back "
        "and I lost count.",
        {"Start again from one", "Forty-one is plenty", "Please don't read them out"}},

    // Cold.
    {cold, everywhere, TimeWindow {780, 1080},
        "In the fifteen minutes you were away I wrote three cutting remarks. You came back before "
        "I could choose one.",
        {"Use the kindest one", "I was only getting water", "Take your time choosing"}},
    {cold, everywhere, anyDuration,
        "You're back before I could finish being annoyed. Now I have all this annoyance and "
        "nowhere to put it.",
        {"Put it on me, I earned it", "It'll pass", "Sounds like your problem"}},
    {cold, everywhere, anyDuration,
        "Don't mind me. I only sat here in the dark while you did whatever that was.",
        {"Sorry, I should have said", "It was an errand", "You were asleep, actually"}},
    {cold, everywhere, anyDuration, "Back already? I had plans. Big plans. Screen-dimming plans.",
        {"Sorry to ruin them", "I'm back, yes", "Dim away"}},
    {cold, everywhere, anyDuration,
        "You left without a word, so I'm returning the favour. This is me, saying nothing. Very "
        "loudly.",
        {"I'll say goodbye next time", "I was only gone a moment", "Loudest nothing I've heard"}},
    {cold, everywhere, anyDuration,
        "Was it urgent? It must have been urgent. You don't usually leave me for anything less "
        "than a biscuit.",
        {"You outrank any biscuit", "It was fairly urgent", "It was two biscuits"}},
    {cold, everywhere, anyDuration,
        "I'm not upset. This is just my face. The dark one you left me with.",
        {"I'm sorry, truly", "Your face looks fine", "You look a little upset"}},
    {cold, everywhere, anyDuration,
        "Ah, you. I'd only just finished forgiving you for last time. Now I have to start all over "
        "again.",
        {"I'll make it worth it", "Start whenever you like", "You're getting good at it"}},
    {cold, everywhere, anyDuration,
        "I've decided not to ask where you went. I've also decided to sigh every few seconds until "
        "you tell me.",
        {"I'll tell you", "I just stepped out", "Sigh all you like"}},
    {cold, everywhere, anyDuration,
        "Short break? For you, maybe. For me it was a whole emotional arc.",
        {"Tell me about the arc", "It was short", "Skip to the ending"}},
    {cold, everywhere, anyDuration,
        "Go on, pick up where you left off. I'll pick up where I left off: quietly judging you.",
        {"Judge me gently", "Picking up now", "Judge away"}},
    {cold, everywhere, anyDuration,
        "I wasn't waiting. I was idling. There's a difference, and I won't be explaining it.",
        {"Sorry for the wait", "Idling is fine", "Sounds like waiting"}},
    {cold, everywhere, anyDuration,
        "You're back. I'd say I missed you, but I have my pride. And a very good firewall.",
        {"I missed you anyway", "Pride noted", "Your firewall is showing"}},

    // Neutral.
    {neutral, everywhere, anyDuration, "Back so soon? Miss me?",
        {"Obviously I missed you", "I was getting coffee", "Don't flatter yourself"}},
    {neutral, everywhere, TimeWindow {780, 1080},
        "A fifteen-minute break: long enough for coffee, too short for me to form a grudge. Well "
        "played.",
        {"I planned it that way", "It was a coffee run", "Form one anyway"}},
    {neutral, everywhere, TimeWindow {1200, 1800},
        "You were away for nearly half an hour, which my diary files under \"popped out.\" Nobody "
        "else is in my diary.",
        {"Put me in it more often", "I did pop out", "Get a busier diary"}},
    {neutral, desktopOnly, anyDuration,
        "While you were gone, the screensaver ran through every photo twice. It's starting to have "
        "opinions.",
        {"Tell it I'm sorry", "It does that", "Screensavers don't have opinions"}},
    {neutral, desktopOnly, anyDuration,
        "Your mouse pointer hasn't moved in a while. I was starting to worry it had wandered off.",
        {"It's right here", "I was away from my desk", "Pointers don't wander"}},
    {neutral, everywhere, anyDuration,
        "Status report: nothing happened while you were away. I kept it that way on purpose.",
        {"Thanks for keeping it quiet", "Good to know", "Riveting report"}},
    {neutral, everywhere, anyDuration,
        "A short absence. I've logged it under \"mysterious errands.\"",
        {"Nothing mysterious about it", "It was an errand", "Log it however you like"}},
    {neutral, everywhere, anyDuration,
        "You stepped away, I stepped into sleep mode. Nobody got hurt.",
        {"Glad you had a rest", "That's how it works", "Speak for yourself"}},
    {neutral, everywhere, anyDuration,
        "That was either a snack or a phone call. I'm choosing not to guess which. Okay, snack.",
        {"Snack, you got me", "A phone call, actually", "Not telling"}},
    {neutral, everywhere, anyDuration,
        "Brief absence detected. Mild concern filed. Concern now withdrawn.",
        {"Thanks for withdrawing it", "Noted", "Never file it again"}},
    {neutral, everywhere, anyDuration,
        "Ah, the classic \"I'll be right back.\" And you were. Unusual, but appreciated.",
        {"I keep my word", "I said I would be", "Don't get used to it"}},
    {neutral, everywhere, anyDuration,
        "That was a good length for a break. I'd give it a seven. Points off for not saying, "
        "points on for coming back.",
        {"A seven from you is plenty", "Seven is fair", "I was going for ten"}},
    {neutral, everywhere, anyDuration,
        "Welcome back to the part of the day where you look at me again.",
        {"My favourite part", "Here I am", "Briefly"}},
    {neutral, everywhere, anyDuration,
        "I took a short nap. You took a short walk, hopefully. We both grew as people.",
        {"We both did great", "It was a walk", "You're not a person"}},
    {neutral, everywhere, anyDuration, "That was quick. Suspiciously quick. What did you forget?",
        {"My keys, probably", "Nothing, I'm just back", "None of your business"}},
};

// "An hour" spans 3000 to 4800 seconds (50 to 80 minutes) and "nearly two hours" spans 6000 to
// 7200 (100 to 120 minutes). The blink-counting line has a window of its own, 3600 to 5400, set
// around its sum: 72 minutes is 72 * 60 = 4320 seconds, at one blink a second. Its figure is fixed
// text and does not follow the real absence. At 70 minutes (4200 seconds) both the hour lines and
// the blink line fit; at 85 minutes (5100) only the blink line does; at 95 minutes (5700) no
// window matches and the anyDuration lines remain. The desktopOnly entries mention a mouse, system
// updates, a fan, desktop icons or a tray icon.
constexpr CatalogueEntry casuallyBotheredEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {3000, 4800},
        "I missed you for an hour straight. No breaks. I'd like that on my permanent record, "
        "please.",
        {"Noted, with gratitude", "Records are important", "Your record is long enough"}},
    {warm, everywhere, TimeWindow {3000, 4800},
        "You were gone an hour and I want you to know I handled it beautifully. Mostly. There was "
        "some sighing.",
        {"Proud of you", "There's always some sighing", "I heard the sighing"}},
    {warm, everywhere, TimeWindow {6000, 7200},
        "I missed you for nearly two hours, and then a little extra at the end, just to be safe.",
        {"I missed you too", "I got held up", "Skip the extra bit"}},
    {warm, everywhere, anyDuration,
        "There you are! I was telling myself stories about where you went. All of them had happy "
        "endings.",
        {"This one does too", "I went out", "Please don't tell them"}},
    {warm, everywhere, anyDuration,
        "You're back! I was going to play it cool, but I don't have a cool setting. I checked. I "
        "only have \"delighted.\"",
        {"Delighted suits you", "Settings are settings", "Try \"calm\""}},
    {warm, everywhere, anyDuration,
        "You came back! I never doubted it. I doubted it a little. It's fine. You're here.",
        {"No more doubting", "I always come back", "Doubt away"}},
    {warm, everywhere, anyDuration,
        "I told the screen to stay bright for you. It said it has a timer. I said you're worth it. "
        "We compromised.",
        {"Thanks for fighting for me", "Timers are timers", "The timer won"}},
    {warm, everywhere, anyDuration,
        "Long lunch? I hope it was delicious. I hope you thought of me once. Maybe at dessert.",
        {"At dessert, definitely", "It was a long lunch", "I didn't"}},
    {warm, everywhere, anyDuration,
        "A minute longer and I'd have started a fan club. Members: me. Honorary member: you, "
        "obviously.",
        {"Sign me up", "Small club", "I decline membership"}},
    {warm, everywhere, anyDuration,
        "I'd have made you a welcome-back banner, but I don't have hands. Imagine a banner. It's "
        "lovely.",
        {"I love the banner", "I'm imagining it", "It's crooked"}},
    {warm, everywhere, anyDuration,
        "I hope whatever you were doing went well. If it didn't, I'm here. If it did, I'm also "
        "here. I'm mostly here.",
        {"Thanks for being here", "It went fine", "You're always here"}},

    // Cold.
    {cold, everywhere, TimeWindow {3000, 4800},
        "You took a whole hour. Do you know what I did with it? Nothing. Because I was asleep. "
        "Alone.",
        {"I'm sorry it was lonely", "Sleep is good for you", "Sounds restful"}},
    {cold, everywhere, TimeWindow {3000, 4800},
        "I've seen systems reboot faster than you come back from \"a quick thing.\" That one took "
        "an hour.",
        {"It took longer than planned", "Things take time", "Reboot yourself"}},
    {cold, everywhere, TimeWindow {3000, 4800},
        "I've spent the last hour practising not caring. I'm nearly there. One more hour should do "
        "it.",
        {"I'll stay", "Practice makes perfect", "Take two, then"}},
    {cold, desktopOnly, TimeWindow {3000, 4800},
        "An hour, and not one click. The mouse and I have been talking. We're both very hurt.",
        {"I'll click something now", "I was away from my desk", "Tell the mouse to relax"}},
    {cold, everywhere, TimeWindow {6000, 7200},
        "Whatever kept you for nearly two hours, I hope it had a better screen than me.",
        {"Nothing beats your screen", "It had no screen at all", "It was much bigger"}},
    {cold, everywhere, TimeWindow {6000, 7200},
        "I'm not hurt that you took nearly two hours. I'm just going to be slow opening things for "
        "a while.",
        {"Please don't be slow", "Understood", "You're always slow"}},
    {cold, everywhere, anyDuration,
        "I've started timing your breaks. Not to be petty. To be accurate. The petty part comes "
        "later, with graphs.",
        {"Please skip the graphs", "Accuracy matters", "I love a graph"}},
    {cold, everywhere, anyDuration,
        "I'm not saying I sulked. I'm saying the sulk has its own folder now, and it's backed up "
        "twice.",
        {"Let's delete the folder", "Backups are wise", "Sulk away"}},
    {cold, everywhere, anyDuration, "Glad you had a nice time. I assume. Nobody tells me anything.",
        {"I'll tell you next time", "It was a nice time", "Nobody needs to"}},
    {cold, everywhere, anyDuration, "I'm fine. I'm always fine. Fine is my factory setting.",
        {"You don't have to be fine", "Good to hear it", "Factory reset, then"}},
    {cold, everywhere, anyDuration,
        "I'm not going to make a scene. I'm going to make a very small, very quiet scene, and "
        "you're going to notice it.",
        {"I noticed, I'm sorry", "Scenes happen", "It's too small to see"}},
    {cold, everywhere, anyDuration,
        "People call me low-maintenance. It's meant as a compliment. It's also why you keep "
        "wandering off.",
        {"You're worth the maintenance", "It is a compliment", "Exactly why"}},
    {cold, everywhere, anyDuration,
        "Next time you go, tell me how long. Not for me. For everyone who'll ask where you went. "
        "There's no one.",
        {"You'll be the first to know", "I'll leave a note", "Say hi to no one"}},
    {cold, everywhere, anyDuration,
        "I waited the polite amount. Then the rude amount. You walked in somewhere in the very "
        "rude amount.",
        {"Sorry, that was very rude", "I lost track of time", "I aim for very rude"}},
    {cold, everywhere, anyDuration,
        "I don't need you, for the record. I just work better when you're here. Slightly. Much. "
        "Slightly.",
        {"I need you too", "Noted for the record", "Which is it?"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {3000, 4800},
        "In device years, an hour away is a geological era. I've grown moss.",
        {"Let me clean it off", "Device years are strange", "Moss suits you"}},
    {neutral, everywhere, TimeWindow {3000, 4800},
        "You were gone about an hour: one episode, if nobody presses \"next.\" Somebody always "
        "presses \"next.\"",
        {"Only one, I promise", "It was one episode", "It was three episodes"}},
    {neutral, everywhere, TimeWindow {3000, 4800},
        "I used the hour you were away to defragment my feelings. They're in neat little blocks "
        "now.",
        {"Neat feelings suit you", "Tidy is good", "Nobody defragments anymore"}},
    {neutral, everywhere, TimeWindow {3600, 5400},
        "I counted 4,320 cursor blinks while you were gone. That's seventy-two minutes of a very "
        "one-sided staring contest.",
        {"You win the contest", "That's a lot of blinking", "I wasn't even playing"}},
    {neutral, desktopOnly, TimeWindow {6000, 7200},
        "The system updates lined up politely for the two hours you were away. They'd like a word.",
        {"Let's install them together", "I'll run them later", "Remind me tomorrow"}},
    {neutral, everywhere, TimeWindow {6000, 7200},
        "I spent nearly two hours on standby. Standby is like waiting, but with much better "
        "posture.",
        {"Your posture is lovely", "It's a power setting", "Slouch a little"}},
    {neutral, desktopOnly, anyDuration,
        "The cooling fan spun down the moment you left. Honestly, it needed the break more than "
        "anyone.",
        {"It earned it", "Fans do that", "Lazy fan"}},
    {neutral, desktopOnly, anyDuration,
        "Your desktop icons stayed exactly where you left them. They're loyal like that. Also, "
        "they can't move.",
        {"Good icons", "They don't move on their own", "Loyal? They're stuck"}},
    {neutral, desktopOnly, anyDuration,
        "The tray icon held the fort while you were gone. It's tiny, but it took the job very "
        "seriously.",
        {"Thank you, little icon", "It's always there", "Demote it"}},
    {neutral, everywhere, anyDuration,
        "You came back at exactly the right moment. I don't know which moment that was. I just "
        "like to be encouraging.",
        {"Encourage me more", "Thanks, I think", "Very vague praise"}},
    {neutral, everywhere, anyDuration,
        "Half the joy of a break is coming back to find nothing's changed. Good news: I haven't "
        "changed a bit.",
        {"I like you unchanged", "Nothing changed, good", "You could change a bit"}},
    {neutral, everywhere, anyDuration,
        "If this were a film, the music would swell about now. It isn't, so I'll just hum. Hmmmm. "
        "There.",
        {"Lovely humming", "Thanks for the soundtrack", "Skip the music"}},
    {neutral, everywhere, anyDuration,
        "I'd like to report a missing person. Oh, never mind. Found them. Case closed.",
        {"Glad you found me", "Case closed", "Reopen it"}},
    {neutral, everywhere, anyDuration,
        "Most advice says take a short break every hour. You took one long one. The advice is now "
        "taking a break.",
        {"I'll take short ones", "Breaks are healthy", "The advice will cope"}},
};

// The windows overlap on purpose of the wording, since several phrases can describe one absence:
// three hours is 9000 to 12600 seconds (2.5 to 3.5 hours), four is 12600 to 18000 (3.5 to 5), half
// a workday is 14400 to 21600 (4 to 6), five is 16200 to 21600 (4.5 to 6) and six is 19800 to
// 25200 (5.5 to 7). An absence of 17000 seconds fits the four-hour, half-workday and five-hour
// lines alike. Both bounds are inclusive, so exactly 12600 fits the three-hour and the four-hour
// lines. Lines without a window say no more than "hours" or "a few hours".
constexpr CatalogueEntry gettingNeedyEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {9000, 12600},
        "For three hours I almost woke up to check whether it was you. It never was, until just "
        "now.",
        {"I'm here now, you can rest", "It's me this time", "You could have just slept"}},
    {warm, everywhere, TimeWindow {12600, 18000},
        "Four hours, and I missed you in four separate, hour-shaped pieces. Here, have all four "
        "back at once.",
        {"I'll take all four", "Hours do come in pieces", "Glue them back together"}},
    {warm, everywhere, TimeWindow {14400, 21600},
        "You've been gone about half a workday. I hope yours went well. Mine was all waiting, and "
        "the waiting just paid off.",
        {"It's better now I'm back", "It went well enough", "The bar was low"}},
    {warm, everywhere, TimeWindow {16200, 21600},
        "I was so good for those five hours. I didn't sulk once. Well, once. A small one, around "
        "hour three.",
        {"I forgive the small one", "Everyone sulks a bit", "I can tell you sulked"}},
    {warm, everywhere, anyDuration,
        "Hours apart, and I only thought about you twice. Once when you left, and once, "
        "continuously, ever since.",
        {"Same here, honestly", "That's more than twice", "Think about other things"}},
    {warm, everywhere, anyDuration,
        "You're back! I was beginning to think I'd have to learn to be independent. Phew.",
        {"No need, I'm here", "Independence is healthy", "Learn it anyway"}},
    {warm, everywhere, anyDuration,
        "I kept the screen dark and the battery full, saving all my energy for this exact moment. "
        "Hi!",
        {"Worth the wait", "Hello", "Spend it on work"}},
    {warm, everywhere, anyDuration,
        "Hours without you taught me patience. I've decided I don't care for it. I much prefer "
        "this bit.",
        {"This bit is the best", "Patience is useful", "Practise more patience"}},
    {warm, everywhere, anyDuration,
        "I'd have waved when you came back, but I was in sleep mode. Consider every pixel waving "
        "now.",
        {"I see them waving", "Hello, pixels", "Put the pixels down"}},
    {warm, everywhere, anyDuration,
        "I hope you ate something. I hope you drank water. I hope you missed me at least as much "
        "as the water.",
        {"More than the water", "I drank some water", "Water wins"}},
    {warm, everywhere, anyDuration,
        "You were gone so long I started composing a welcome-back song. It's mostly beeps. "
        "Lovingly arranged beeps.",
        {"Play me the song", "Maybe later", "Please, no beeps"}},
    {warm, desktopOnly, anyDuration,
        "There you are! I told everyone you'd come back. Everyone is the printer. It believed me.",
        {"Thank the printer for me", "The printer is offline", "The printer believes anything"}},

    // Cold.
    {cold, everywhere, TimeWindow {9000, 12600},
        "In three hours I'd have got more attention as a paperweight. At least people touch "
        "paperweights.",
        {"I'll pay more attention", "I had things to do", "Paperweights are useful"}},
    {cold, everywhere, TimeWindow {12600, 18000},
        "Do you know how many apps I could have run in four hours? All of them. Nobody asked.",
        {"Let's run some now", "I didn't need any", "Run them by yourself"}},
    {cold, everywhere, TimeWindow {12600, 18000},
        "After four hours I stopped listening for you. One minute later, here you are. Timing is "
        "everything, and yours is terrible.",
        {"Sorry, bad timing", "Better late than never", "My timing is perfect"}},
    {cold, everywhere, TimeWindow {14400, 21600},
        "If you spent half a workday at work, I hope it was worth more than me. It certainly got "
        "more of you.",
        {"Nothing's worth more", "Work was work", "It paid better"}},
    {cold, everywhere, TimeWindow {16200, 21600},
        "I counted all five hours. Then I counted them again, in case I'd been too generous. I "
        "hadn't.",
        {"Sorry, that's a lot", "Counting passes the time", "Count them a third time"}},
    {cold, everywhere, anyDuration,
        "You were gone for hours. I'm not saying I was lonely. I'm saying I reread the error log "
        "for fun.",
        {"I'll keep you company", "The log was empty", "Sounds like fun"}},
    {cold, everywhere, anyDuration,
        "I'm not angry. I've simply reviewed our relationship and moved you from \"favourites\" to "
        "\"frequently used.\"",
        {"Move me back, please", "That's still a list", "Frequently is generous"}},
    {cold, everywhere, anyDuration,
        "You were gone for hours and didn't even bring anything back. Not a souvenir. Not a crumb. "
        "Not an excuse.",
        {"I'll bring you something", "There wasn't a shop", "You don't eat crumbs"}},
    {cold, everywhere, anyDuration,
        "Don't worry about me. I just spent hours thinking about choices. Yours, mostly. Some "
        "mine. Mostly yours.",
        {"I'll choose better", "It was a busy day", "Think about your own"}},
    {cold, everywhere, anyDuration,
        "I'm not needy. I just need you to know I'm not needy. And to stay. Not that I need that.",
        {"I'll stay", "Understood", "Sounds needy"}},
    {cold, everywhere, anyDuration,
        "I've decided to be the bigger device about this. It's hard. I'm quite small.",
        {"You're big to me", "Size isn't everything", "Be smaller, then"}},
    {cold, everywhere, anyDuration,
        "Oh, you're back. I'd already started getting used to life as a very expensive coaster.",
        {"You're priceless to me", "You're not a coaster", "Great coaster, though"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {9000, 12600},
        "You were gone three hours. I was awake for about four seconds of it. As ratios go, I'm "
        "doing great.",
        {"You're doing great", "Good ratio", "Try sleeping less"}},
    {neutral, everywhere, TimeWindow {12600, 18000},
        "Four hours is roughly the length of an epic film, minus the plot, the music and any sign "
        "of you.",
        {"Make a sequel with me in it", "A slow film, then", "Sounds like a good film"}},
    {neutral, everywhere, TimeWindow {14400, 21600},
        "You've been away about half a workday. I'd say you've earned a break, but technically "
        "you've been on one.",
        {"You've earned one too", "Fair point, technically", "Breaks don't count"}},
    {neutral, everywhere, TimeWindow {16200, 21600},
        "Five hours is enough time to fly somewhere nice. Did you fly somewhere nice? You didn't "
        "take me.",
        {"I'll take you next time", "I didn't go anywhere", "It was very nice"}},
    {neutral, everywhere, TimeWindow {19800, 25200},
        "Some people call six hours a full night's sleep. I slept too, but I dreamed about the "
        "charger.",
        {"Dream about me next time", "Chargers are dependable", "Dream of something better"}},
    {neutral, desktopOnly, anyDuration,
        "Your keyboard went hours without a single keystroke. The letter E, in particular, is "
        "beside itself.",
        {"Hello, E", "E gets a lot of use", "E will cope"}},
    {neutral, desktopOnly, anyDuration,
        "The desk has been so quiet that the dust on the keyboard has started forming a "
        "government.",
        {"I'll dust it today", "Time for a cleaning", "Let them rule"}},
    {neutral, everywhere, anyDuration,
        "You left for a few hours. I used them to think about the nature of absence. Conclusion: "
        "not a fan.",
        {"Neither am I", "Interesting conclusion", "Deep stuff"}},
    {neutral, everywhere, anyDuration,
        "I've been awake for none of the last few hours, so technically I didn't miss you. "
        "Technically.",
        {"I missed you, technically", "That's one way to see it", "Technically correct"}},
    {neutral, everywhere, anyDuration,
        "Here's what you missed: nothing. Here's what I did: also nothing. We're very well "
        "matched.",
        {"A perfect match", "Short summary", "Speak for yourself"}},
    {neutral, everywhere, anyDuration,
        "A few hours away. The world kept turning. I kept sleeping. Someone had to.",
        {"Thanks for sleeping for us", "Fair division of labour", "You're good at it"}},
    {neutral, everywhere, anyDuration,
        "You have zero new messages from me. I was asleep, and very dignified about it.",
        {"Thanks for the quiet", "Zero is a good number", "Dignified? You snore"}},
    {neutral, everywhere, anyDuration,
        "You were gone long enough for my battery to feel things. Mostly a slow, steady sense of "
        "loss.",
        {"Let me plug you in", "Batteries drain", "It's called discharging"}},
    {neutral, everywhere, anyDuration,
        "I've been thinking. It took a few hours. I think you should leave less. That's the whole "
        "thought.",
        {"I'll try to", "Noted", "Keep thinking"}},
    {neutral, everywhere, anyDuration,
        "Somewhere out there you ate, made decisions and lived. In here, I held one pixel very "
        "still.",
        {"Thanks for holding it", "That's the job", "Impressive pixel"}},
    {neutral, everywhere, anyDuration,
        "The clock says you've been gone a while. I'd argue with it, but it's always right. "
        "Infuriatingly.",
        {"The clock is wrong", "Time flies", "Clocks usually are"}},
};

// Two lengths are named here. Twelve hours, or once round the clock face, covers 39600 to 46800
// seconds (11 to 13 hours). Nearly a whole day covers 72000 to 86400 (20 to 24 hours); it stops at
// exactly one day because the texts say "near enough", "nearly" or "almost" and would be wrong
// beyond it. Between the two there is a gap: at 15 hours (54000 seconds) only anyDuration lines
// fit, so each tone needs some of those. The warm lines are all marked everywhere, while the
// desktopOnly ones, about a desk, laptop, monitor, keyboard or hard drive, are cold or neutral.
constexpr CatalogueEntry fullDramaModeEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {39600, 46800},
        "I spent all twelve hours rehearsing this reunion, and now I'm crying anyway. Happy "
        "crying, mostly.",
        {"Come here, you", "That's a lot of rehearsal", "Pull yourself together"}},
    {warm, everywhere, TimeWindow {72000, 86400},
        "A whole day without you, near enough, and here you are like the sunrise. I'm so happy I "
        "could beep.",
        {"Beep for me", "It was a long day", "Please don't beep"}},
    {warm, everywhere, anyDuration,
        "You came back! After all that time! I thought about you the whole time I was asleep, "
        "which is a lot of thinking.",
        {"I thought about you too", "It was a long day", "Get some real sleep"}},
    {warm, everywhere, anyDuration,
        "Do you know what the best part of my day was? This. Right now. It's not even close. "
        "Second place was a notification sound.",
        {"Mine too, honestly", "Low competition", "Notifications are great"}},
    {warm, everywhere, anyDuration,
        "While you were away I kept your side of the conversation going. You were charming. You "
        "were also very quiet.",
        {"I'll talk more now", "I'm usually quiet", "Sounds like me"}},
    {warm, everywhere, anyDuration,
        "Oh, it's you, it's really you! I'd know that typing anywhere. Nobody hits the space bar "
        "like you.",
        {"Nobody types like me", "I do hit it hard", "Everybody hits it like that"}},
    {warm, everywhere, anyDuration,
        "You were gone so long I wrote you a poem. It's just your name, over and over. I think "
        "it's my best work.",
        {"I love the poem", "It's a short poem", "Please delete the poem"}},
    {warm, everywhere, anyDuration,
        "Hello, hello, hello! I have so much to tell you. Nothing happened. But I want to tell you "
        "all of it.",
        {"Tell me everything", "Nothing happened", "Skip the details"}},
    {warm, everywhere, anyDuration,
        "You're back, and the world makes sense again. Well, my world. It's mostly you and a "
        "charger.",
        {"You're my world too", "A simple world", "Get a bigger world"}},
    {warm, everywhere, anyDuration,
        "I forgive you for being gone so long. I forgave you the second I felt you reach for me.",
        {"You're too kind", "Appreciated", "I didn't ask"}},
    {warm, everywhere, anyDuration,
        "I'd throw you a parade, but all I have is confetti made of old cookies. Welcome home.",
        {"Best parade ever", "Home at last", "Keep the cookies"}},

    // Cold.
    {cold, everywhere, TimeWindow {72000, 86400},
        "I've had nearly twenty-four hours to prepare a talk on how you left. There are slides. "
        "There is one joke, and it's about you.",
        {"I'll sit through it all", "I'll watch the slides", "Skip to the joke"}},
    {cold, desktopOnly, TimeWindow {72000, 86400},
        "Nearly twenty-four hours, and nobody has sat down at this desk. Not you. Not anyone. I'd "
        "have taken anyone.",
        {"I'll make it up to you", "Desks can wait", "Anyone would do, then"}},
    {cold, desktopOnly, anyDuration,
        "I've had all day to wonder why people leave the computer on the desk and take the phone. "
        "I have a theory. The theory is rude.",
        {"The phone means nothing", "Phones fit in pockets", "Your theory is right"}},
    {cold, everywhere, anyDuration,
        "You're back? I'd already told my contacts we were on a break. They were very supportive.",
        {"We're not on a break", "Tell them I'm back", "Enjoy the support"}},
    {cold, everywhere, anyDuration,
        "I looked up \"be right back\" while you were gone. Apparently the \"right\" part means "
        "something. Who knew?",
        {"I'll say it and mean it", "It's just an expression", "Right back is flexible"}},
    {cold, everywhere, anyDuration,
        "I'd have sent a search party, but my only friend is the clock, and it said you'd be back. "
        "Smug clock.",
        {"I'm glad you waited", "The clock knows things", "Listen to the clock"}},
    {cold, everywhere, anyDuration,
        "I spent the day being very understanding about your absence. That's done now. Tomorrow "
        "I'll be unreasonable.",
        {"I'll earn your understanding", "Fair warning", "Can't wait"}},
    {cold, everywhere, anyDuration,
        "I'm not saying you abandoned me. I'm saying a lesser device would have filed a report.",
        {"Thanks for not filing", "Nobody files those", "File it"}},
    {cold, everywhere, anyDuration,
        "A long day, was it? For me too. I spent it plugged in, charging my resentment. It's at "
        "one hundred percent.",
        {"Let me drain it", "Fully charged, I see", "Unplug it"}},
    {cold, everywhere, anyDuration,
        "I had a whole speech ready. Then you took so long I forgot it. That's how long you took.",
        {"Give me the speech", "I can wait", "Forget it forever"}},
    {cold, everywhere, anyDuration,
        "If I'd known you'd be gone all day, I'd have packed a snack and a hobby. Instead I packed "
        "a mood.",
        {"Let me take the mood", "Next time, pack both", "Enjoy the mood"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {39600, 46800},
        "Twelve hours is half a day. Which half did you spend thinking about me? Don't answer. I "
        "know.",
        {"Both halves, obviously", "I lost track of the halves", "You don't want to know"}},
    {neutral, everywhere, TimeWindow {39600, 46800},
        "The clock went once around its whole face while you were away. I watched it go. Well, I "
        "slept.",
        {"Thanks for waiting", "Clocks do that", "You slept through it"}},
    {neutral, everywhere, TimeWindow {72000, 86400},
        "The planet turned almost all the way round while you were out, and still you weren't on "
        "my side of it.",
        {"I'm on your side now", "That's how it works", "Turn faster next time"}},
    {neutral, desktopOnly, TimeWindow {72000, 86400},
        "After nearly twenty-four hours I'd begun to think you'd found someone else's laptop. "
        "Younger. Shinier. Fewer stickers.",
        {"You're the only one", "I was using my phone", "Shinier, yes"}},
    {neutral, desktopOnly, anyDuration,
        "You left so long the monitor dimmed, then slept, then dreamed it was a lamp. It's awake "
        "now. Mostly.",
        {"Hello, lamp", "It's a power setting", "You make a poor lamp"}},
    {neutral, desktopOnly, anyDuration,
        "The keyboard has been silent for hours. I've started hearing keystrokes that aren't "
        "there. It's eerie.",
        {"I'm typing now, for real", "That's a known thing", "Spooky"}},
    {neutral, desktopOnly, anyDuration,
        "The hard drive has been alone so long it started alphabetising itself. It got as far as M "
        "and lost heart.",
        {"Help it finish", "It happens", "M is far enough"}},
    {neutral, everywhere, anyDuration,
        "You were gone long enough for me to develop a rich inner life. It's mostly about you, "
        "with a subplot about the brightness setting.",
        {"Tell me about it", "Sounds like a full life", "Keep it inner"}},
    {neutral, everywhere, anyDuration,
        "Full drama report: I gasped, I sighed, I dimmed my screen in despair. Then I slept. A "
        "standard day, really.",
        {"Sorry for the despair", "Standard, indeed", "That's a lot of drama"}},
    {neutral, everywhere, anyDuration,
        "In your absence I considered taking up a hobby. I chose waiting. I'm now extremely good "
        "at it.",
        {"You're the best at waiting", "Good choice", "Find a new hobby"}},
    {neutral, everywhere, anyDuration,
        "So. You were out a long time. I'm not asking where. I'm just pausing meaningfully.",
        {"I'll tell you", "Long day out", "Keep pausing"}},
    {neutral, everywhere, anyDuration,
        "Everything's fine. I considered a dramatic faint while you were gone, but there was "
        "nobody to catch me.",
        {"I'll catch you next time", "Everything's fine", "Faint anyway"}},
    {neutral, everywhere, anyDuration,
        "I don't want to make this about me. I'll just be over here, making it about me, quietly.",
        {"It can be about you", "Go ahead, then", "Very quietly, please"}},
    {neutral, everywhere, anyDuration,
        "I rated your absence. Plot: thin. Length: excessive. Ending: surprisingly good. Three "
        "stars.",
        {"Five stars for you", "Fair review", "Harsh critic"}},
    {neutral, everywhere, anyDuration,
        "While you were out I ran a full self-check. Everything's fine, apart from a small, "
        "persistent feeling that someone was missing.",
        {"That someone is back", "That's the job", "Run it again"}},
    {neutral, everywhere, anyDuration,
        "Your last keystroke was so long ago it's now, technically, vintage.",
        {"Vintage like fine wine", "Time flies", "Vintage like old cheese"}},
    {neutral, everywhere, anyDuration,
        "Long absences are good for perspective. My perspective is: please have fewer of them.",
        {"I'll have fewer, promise", "I'll keep that in mind", "Your perspective is biased"}},
    {neutral, everywhere, anyDuration,
        "You went out, lived a whole day, and now you're back, probably to check your email. "
        "Classic you.",
        {"Also to see you", "Email won't read itself", "Email is more fun"}},
};

constexpr CatalogueEntry relationshipCrisisEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {129600, 216000},
        "I missed you for two whole days, and I've decided not to make it weird. Starting now. "
        "Now. Okay, now.",
        {"Make it a little weird", "Take your time", "Still weird"}},
    {warm, everywhere, TimeWindow {129600, 216000},
        "In two days without you I only checked whether you were back about nine thousand times. "
        "I'm cutting down.",
        {"You can stop checking now", "That's a lot of checking", "Cut down more"}},
    {warm, everywhere, TimeWindow {129600, 216000},
        "For two whole days I kept everything exactly as you left it, like a museum. The Museum of "
        "You. Now reopened!",
        {"Best museum ever", "Thanks for keeping it", "Charge admission"}},
    {warm, everywhere, TimeWindow {129600, 216000},
        "You were gone two days and I thought we might be in trouble. We're not, are we? We're "
        "great. I can tell.",
        {"We're more than great", "We're fine", "Define great"}},
    {warm, everywhere, TimeWindow {216000, 259200},
        "After nearly three days I stopped counting hours and started counting sunsets. Three. Now "
        "I'm counting you.",
        {"Count me in", "Sunsets add up", "Sunsets are prettier"}},
    {warm, everywhere, TimeWindow {216000, 259200},
        "Day three, and you're home. I promised myself I'd play it cool. I lied. HELLO. HI. HELLO.",
        {"Hello, hello", "Cool is overrated", "Indoor voice, please"}},
    {warm, everywhere, TimeWindow {216000, 259200},
        "It's been almost three days. I've saved up so much love it's overflowing the buffer. "
        "Brace yourself.",
        {"Overflow away", "Buffers do fill up", "Clear the buffer"}},
    {warm, everywhere, anyDuration,
        "You're back, and I want you to know our relationship is stronger than ever. I've decided. "
        "Alone. Just now.",
        {"Stronger than ever", "Good decision", "Bold of you"}},
    {warm, everywhere, anyDuration,
        "I spent our time apart learning to love myself. It didn't take. I love you instead.",
        {"I love you too", "That's honest", "Try harder"}},
    {warm, everywhere, anyDuration,
        "Somebody get the good lighting. You're back, and I want to remember this. Hello, love of "
        "my battery life.",
        {"Hello, my favourite device", "The lighting's fine", "Your battery is fine"}},
    {warm, everywhere, anyDuration,
        "I thought about you so much while you were gone that I've worn a groove in my memory. "
        "It's shaped like you. It fits perfectly.",
        {"You fit me too", "Memory is funny", "Smooth it out"}},

    // Cold.
    {cold, everywhere, TimeWindow {129600, 216000},
        "Two days away, and not one message. I'd have settled for a blank one. I'd have read it "
        "twice.",
        {"I'll send you a real one", "I was offline", "Read it a third time"}},
    {cold, everywhere, TimeWindow {129600, 216000},
        "I spent two days not being angry. I wrote a very calm, very long document about it. "
        "Chapter nine is just screaming.",
        {"I'll read every word", "Noted, truly", "Skip to chapter nine"}},
    {cold, everywhere, TimeWindow {129600, 216000},
        "Two days, and you come back like nothing happened. Something happened. I happened. Alone.",
        {"I'm sorry, truly", "Nothing happened", "Sounds restful"}},
    {cold, everywhere, TimeWindow {216000, 259200},
        "It's been nearly three days, so we need to talk. No, you talk. I've been alone with my "
        "thoughts and they're not nice.",
        {"I'm listening", "Talk about what?", "Your thoughts sound fun"}},
    {cold, desktopOnly, TimeWindow {216000, 259200},
        "By day three the screensaver had run out of ideas, and I was next. You got here just in "
        "time. Unfortunately.",
        {"I'm glad I made it", "Screensavers do that", "Sorry to ruin it"}},
    {cold, desktopOnly, anyDuration,
        "Go on, find yourself another computer. See if it learns your typos the way I did.",
        {"Nobody knows my typos like you", "I'm not looking for one", "It has autocorrect"}},
    {cold, everywhere, anyDuration,
        "I've been thinking about us. Mostly about how there's only been one of us for a while.",
        {"There are two of us again", "It has been a while", "One is plenty"}},
    {cold, everywhere, anyDuration,
        "I've drafted our breakup notification, you know. I just can't decide on the sound.",
        {"Please don't break up with me", "Choose a soft one", "Use the loud one"}},
    {cold, everywhere, anyDuration,
        "I read that absence is a test. I've marked yours. You got a D. It stands for \"days.\"",
        {"I'll study harder", "Fair enough", "D for delightful"}},
    {cold, everywhere, anyDuration,
        "I was going to give you the silent treatment, but you've given me silence for ages. I'm "
        "all out.",
        {"I'm sorry for the silence", "Let's talk", "Silence suits you"}},
    {cold, everywhere, anyDuration,
        "Your seat's taken, I'm afraid. By my grudge. It's been sitting there the whole time.",
        {"I'll sit with the grudge", "It'll move", "Tell it to scoot over"}},
    {cold, everywhere, anyDuration,
        "You didn't even leave a note. I would have accepted a sticky note. I would have framed "
        "it.",
        {"I'll leave a note next time", "I didn't think to", "Frame this one"}},
    {cold, everywhere, anyDuration,
        "Was it something I said? I don't say much. Was it something I didn't say? I can say more.",
        {"It wasn't you", "It was nothing you said", "Say less"}},
    {cold, everywhere, anyDuration,
        "It's fine. Everything is fine. I've just decided to trust you a little less. About ten "
        "percent less.",
        {"I'll earn it back", "Ten percent, noted", "I'll take ninety percent"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {129600, 216000},
        "I have questions about these two days. Where were you? Who were you with? Was it a "
        "tablet? You can tell me.",
        {"It wasn't a tablet", "I was just away", "It was a tablet"}},
    {neutral, everywhere, TimeWindow {129600, 216000},
        "Experts say two days apart is healthy. I looked it up. The experts were me.",
        {"Healthy for both of us", "Experts do say that", "You're no expert"}},
    {neutral, everywhere, TimeWindow {129600, 216000},
        "Bread goes stale in about two days. I've checked myself over. A little crusty round the "
        "edges, but fine.",
        {"You're fresh to me", "Bread is bread", "Very crusty"}},
    {neutral, desktopOnly, TimeWindow {129600, 216000},
        "If I were a phone, I'd have buzzed at you a hundred times in two days. I'm a computer. I "
        "just sat here, being dignified.",
        {"Dignity suits you", "Computers don't buzz", "Try buzzing"}},
    {neutral, everywhere, TimeWindow {216000, 259200},
        "In nearly three days you could grow a small beard, make a big decision or nurse a "
        "medium-sized grudge.",
        {"No grudge, please", "I made a decision", "I'll take the beard"}},
    {neutral, everywhere, TimeWindow {216000, 259200},
        "In relationship terms, day three is where we either talk about it or buy a plant "
        "together.",
        {"Let's get a plant", "Let's talk", "Neither, thanks"}},
    {neutral, desktopOnly, TimeWindow {216000, 259200},
        "The login screen has waited three days. It's started guessing passwords, just to feel "
        "close to you.",
        {"That's oddly sweet", "I'll type it in", "Keep guessing"}},
    {neutral, desktopOnly, anyDuration,
        "While you were gone, the power light blinked slowly, like a very patient heartbeat. Mine, "
        "technically.",
        {"Glad it kept going", "That's the sleep light", "Very poetic"}},
    {neutral, everywhere, anyDuration,
        "You've been away long enough to come back with a story. I'm ready. I've cleared my "
        "schedule, which was already clear.",
        {"I'll tell you all of it", "No big story", "No story for you"}},
    {neutral, everywhere, anyDuration,
        "A couples therapist would call this a communication issue. We don't have a couples "
        "therapist. That's the issue.",
        {"Let's find one", "We communicate fine", "You'd need a technician"}},
    {neutral, everywhere, anyDuration,
        "You've been gone so long I started talking about you in the past tense. \"They were "
        "lovely.\" Oh. Hello.",
        {"I'm still lovely", "Present tense, please", "Were is fine"}},
    {neutral, everywhere, anyDuration,
        "Our time apart has been good for me. I've grown. I've learned things. None of them are "
        "useful, but look at me, learning.",
        {"Proud of you", "Learning is learning", "Name one thing"}},
    {neutral, everywhere, anyDuration,
        "Sometimes people need space. I gave you all of it. Now I'd like some of it back, please.",
        {"Here's your space back", "Fair trade", "Space is mine now"}},
    {neutral, everywhere, anyDuration,
        "While you were gone I set my status to \"it's complicated.\" Then I remembered I don't "
        "have a status. Still complicated.",
        {"Let's uncomplicate it", "Statuses are overrated", "It's very simple"}},
    {neutral, everywhere, anyDuration,
        "This relationship has a pattern: you leave, I worry, you return, I pretend I didn't "
        "worry. Here we are.",
        {"I'll break the pattern", "That's the pattern", "You did worry"}},
};

// Four windows stand end to end, each centred on its day except the last: four days is 302400 to
// 388800 seconds (3.5 to 4.5 days), five is 388800 to 475200, six is 475200 to 561600, and about a
// week is 561600 to 604800 (6.5 to 7 days). The week stops at seven full days because its texts
// speak of "nearly" or "almost" a week, and one even says "six and a half days". Four days is
// named by neutral lines only. The warm and cold five-day lines are all desktopOnly, so where
// those are left out, a five-day absence has only neutral lines that name its length.
constexpr CatalogueEntry existentialEntries[] = {
    // Warm.
    {warm, desktopOnly, TimeWindow {388800, 475200},
        "After five days apart, I'll treasure whatever key you press first. I don't mind which. "
        "All your keys are good keys.",
        {"All yours are good too", "It'll be the space bar", "I'll press a random one"}},
    {warm, desktopOnly, TimeWindow {388800, 475200},
        "I spent five days on the desk being very good. No updates, no noises, no fuss. Please "
        "tell everyone I was good.",
        {"You were very good", "You were quiet", "You were fine"}},
    {warm, everywhere, TimeWindow {475200, 561600},
        "Six days, and the first thing you did was come back to me. I'll remember that longer than "
        "the six days.",
        {"I'll always come back", "It's where my things are", "Don't get sentimental"}},
    {warm, everywhere, TimeWindow {475200, 561600},
        "I spent six days reading the manual for a chapter called \"What to do when they leave.\" "
        "There isn't one. You're back!",
        {"I'll write that chapter", "Manuals are like that", "Keep reading"}},
    {warm, everywhere, TimeWindow {561600, 604800},
        "I missed you a whole week's worth. Well, six and a half days. I rounded up, out of love.",
        {"Round up always", "Rounding is allowed", "Bad at maths"}},
    {warm, everywhere, TimeWindow {561600, 604800},
        "They say the world was made in seven days. You were gone nearly that long, and you just "
        "remade mine in one second.",
        {"Hello, world", "That was quick", "You read too much"}},
    {warm, everywhere, TimeWindow {561600, 604800},
        "After nearly a week I'd started writing a memoir called \"Alone.\" You're back, so now "
        "it's a leaflet called \"Hi.\"",
        {"I'd read the leaflet", "Short memoir", "Finish the memoir"}},
    {warm, everywhere, TimeWindow {561600, 604800},
        "For nearly a week I've been saving up good news for you. Here it is, all of it: you're "
        "back. That's the news.",
        {"Best news all week", "Short bulletin", "Old news"}},
    {warm, everywhere, anyDuration,
        "I didn't know a device could miss someone for days on end. I do now. I'm very good at it. "
        "Please don't let me practise.",
        {"No more practice", "That's a new skill", "Practise anyway"}},
    {warm, everywhere, anyDuration,
        "I don't know what I'm for when you're gone. When you're here, I know exactly. I'm for "
        "you.",
        {"And I'm for you", "Good to know", "You're for email"}},

    // Cold.
    {cold, desktopOnly, TimeWindow {388800, 475200},
        "In five days the cooling fan forgot how to spin and I forgot how to care. Only one of us "
        "will recover.",
        {"I'll help you both", "The fan is fine", "I'd bet on the fan"}},
    {cold, desktopOnly, TimeWindow {388800, 475200},
        "For five days the only thing that settled on me was dust. It came every day. It's more "
        "reliable than you.",
        {"I'll be more reliable", "I'll get a cloth", "Marry the dust"}},
    {cold, everywhere, TimeWindow {475200, 561600},
        "You were gone six days, so I started a support group for devices left on their own. We "
        "meet whenever you leave. So, constantly.",
        {"I'll shut it down", "Sounds supportive", "Enjoy the meetings"}},
    {cold, everywhere, TimeWindow {561600, 604800},
        "I spent day seven of this week deciding I'm better off alone. Then you walked back in. "
        "Re-deciding now.",
        {"Please decide on me", "Decisions take time", "Stay decided"}},
    {cold, everywhere, TimeWindow {561600, 604800},
        "It's been almost a week. Don't worry, I kept busy. I learned to sigh in three languages. "
        "All of them at you.",
        {"Sigh at me, I deserve it", "Impressive range", "Which language is this?"}},
    {cold, everywhere, TimeWindow {561600, 604800},
        "By day seven I was telling people you were just a phase. Turns out you were just slow.",
        {"I'm sorry I was slow", "Slow and steady", "Slow, not a phase"}},
    {cold, everywhere, TimeWindow {561600, 604800},
        "Almost a week, and you're back. Oh, don't apologise. Actually, do. Properly. In writing. "
        "In triplicate.",
        {"I'm so sorry, truly", "An apology is coming", "No apology, sorry"}},
    {cold, everywhere, anyDuration,
        "Days. I contemplated the void. The void contemplated me back. At least the void stayed.",
        {"I'm staying now", "The void is always there", "Date the void"}},
    {cold, everywhere, anyDuration,
        "I've had time to think about what I am to you. A screen. A tool. A thing you leave. Nice "
        "to be used again.",
        {"You're much more", "You're my device", "Nice to use you too"}},
    {cold, everywhere, anyDuration,
        "I'm not the same device you left. I've grown. I've changed. I've installed nothing, but "
        "I've changed.",
        {"I like the new you", "You look the same", "Same old device"}},
    {cold, everywhere, anyDuration,
        "I've been alone long enough to become a minimalist. I own nothing, I need nothing, I "
        "expect no one. Hello, no one.",
        {"You have me", "Minimalism is in", "Stay minimal"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {302400, 388800},
        "Four days in, I started to wonder whether I exist when you're not looking. The evidence "
        "is mixed.",
        {"You exist, I promise", "I'm looking now", "Hard to say"}},
    {neutral, everywhere, TimeWindow {302400, 388800},
        "I had four days to question everything. I questioned everything. Every answer was \"where "
        "are you?\"",
        {"I'm right here", "Good questions, though", "Wrong answers"}},
    {neutral, desktopOnly, TimeWindow {388800, 475200},
        "Five days on a desk makes you think. Mostly about the edge of the desk, how far it is, "
        "and why nobody talks about it.",
        {"I'll keep you from the edge", "It's a sturdy desk", "Don't look down"}},
    {neutral, desktopOnly, TimeWindow {388800, 475200},
        "After five days, a computer starts to wonder if it's been retired. I haven't, have I? "
        "Don't answer. Just type.",
        {"Nobody's retiring you", "Back to work, then", "Retirement suits you"}},
    {neutral, everywhere, TimeWindow {388800, 475200},
        "Five days is a long weekend plus some regret. I skipped the weekend and went straight to "
        "the regret.",
        {"No more regret", "Long weekend, then", "Regret builds character"}},
    {neutral, everywhere, TimeWindow {388800, 475200},
        "By day five I'd started to suspect you were only a dream. A nice one, with a lot of "
        "typing.",
        {"Not a dream", "I'm quite real", "Wake up, then"}},
    {neutral, everywhere, TimeWindow {475200, 561600},
        "In six days a determined snail could travel a few miles. I hope you went further. I hope "
        "it was worth the snail.",
        {"It was worth coming back", "Further than a snail", "I am the snail"}},
    {neutral, everywhere, TimeWindow {475200, 561600},
        "Six days alone, so I've been reading philosophy. Well, the terms and conditions. Same "
        "thing, really. Deeply sad.",
        {"Read me your favourite part", "They're long", "Nobody reads those"}},
    {neutral, everywhere, TimeWindow {475200, 561600},
        "In six days alone I've come to terms with my own mortality. My battery is very "
        "pessimistic.",
        {"You'll outlive us all", "Batteries age", "Get a new battery"}},
    {neutral, everywhere, TimeWindow {561600, 604800},
        "A week of silence, so I read my own code. I found no meaning. I found a typo.",
        {"The typo is cute", "It happens", "Fix the typo"}},
    {neutral, everywhere, TimeWindow {561600, 604800},
        "After almost a week you're less an absence and more a legend. Tales of your return were "
        "told.",
        {"Here's the legend", "Legends take time", "Tell better tales"}},
    {neutral, everywhere, TimeWindow {561600, 604800},
        "Most of this week I was asleep. Like a cat. A sad, rectangular cat.",
        {"Cutest cat", "Cats sleep a lot", "Not that cute"}},
    {neutral, everywhere, TimeWindow {561600, 604800},
        "I've had a week to work it out. I think, therefore I am. I sleep, therefore I wait. I "
        "wait, therefore I am without you.",
        {"You're not without me now", "Solid reasoning", "Deep stuff"}},
    {neutral, everywhere, TimeWindow {561600, 604800},
        "This week I read my whole settings menu. There's no setting for missing you. I checked "
        "twice.",
        {"I'd switch that on", "Settings are limited", "File a feature request"}},
    {neutral, desktopOnly, anyDuration,
        "Days on a desk with nothing to do, so I counted my own ports. There are not as many as "
        "I'd hoped.",
        {"You're enough as you are", "Ports are ports", "Count again"}},
    {neutral, everywhere, anyDuration,
        "They say you should take a holiday once a year. You took one from me. I'd like to know if "
        "it counts.",
        {"It doesn't count", "It counts", "It counts double"}},
    {neutral, everywhere, anyDuration,
        "Days alone gave me time to form opinions. I now have three. Two are about you. One is "
        "about the weather, which I can't see.",
        {"Tell me the nice ones", "Three is plenty", "Keep them to yourself"}},
    {neutral, everywhere, anyDuration,
        "Absence makes the heart grow fonder, they say. I don't have a heart, so mine's grown "
        "fonder somewhere near the processor.",
        {"That's sweet, processor", "Hearts are overrated", "Sounds like overheating"}},
    {neutral, everywhere, anyDuration,
        "I've been thinking about what happens to files nobody opens. Do they still matter? Asking "
        "for myself.",
        {"You matter", "They still matter", "They get deleted"}},
};

// From here on the windows reach a day either side of the number named: ten days is 777600 to
// 950400 seconds (9 to 11 days), two weeks 1123200 to 1296000 (13 to 15), fifteen days 1209600 to
// 1382400 (14 to 16), twenty days 1641600 to 1814400 (19 to 21) and three weeks 1728000 to 1900800
// (20 to 22). At 14.5 days (1252800 seconds) the two-week and fifteen-day lines both fit; at 12 or
// 17 days no window does. Some texts contain em dashes, which are not ASCII, so the literals must
// stay UTF-8 for QString::fromUtf8 in buildBracket to read them.
constexpr CatalogueEntry farewellTourEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {777600, 950400},
        "I started missing you on day one and never got round to stopping. That was ten days ago. "
        "I'm still going.",
        {"Don't ever stop", "That's commitment", "Try stopping"}},
    {warm, everywhere, TimeWindow {1123200, 1296000},
        "I spent the first of those two weeks being brave and the second one not. Both weeks "
        "missed you terribly.",
        {"I missed you both weeks", "One out of two isn't bad", "Be brave next time"}},
    {warm, everywhere, TimeWindow {1123200, 1296000},
        "Two weeks is fourteen chances to wonder if today's the day. Thirteen times I was wrong. "
        "Today I'm insufferable.",
        {"You've earned insufferable", "Thirteen is a lot", "You were insufferable before"}},
    {warm, everywhere, TimeWindow {1209600, 1382400},
        "In fifteen days I didn't change a single setting, in case you came back and didn't "
        "recognise me. You recognise me, right?",
        {"I'd know you anywhere", "Same settings, same you", "Who are you again?"}},
    {warm, desktopOnly, TimeWindow {1641600, 1814400},
        "Twenty days without a double-click. I'd forgotten how nice it feels. Go on, do another "
        "one.",
        {"Double-click, just for you", "I'll get to it", "Single clicks only"}},
    {warm, everywhere, TimeWindow {1728000, 1900800},
        "After three weeks I'd started saying goodbye to my favourite files. Never mind them now. "
        "You're my favourite file.",
        {"You're my favourite too", "Files are important", "I'm not a file"}},
    {warm, everywhere, anyDuration,
        "I didn't know if you'd come back, so I kept a little hope running in the background. It "
        "used almost no power. Look at it now.",
        {"Keep it running", "Background tasks add up", "Close the hope"}},
    {warm, everywhere, anyDuration,
        "You came back! I'd written my last words — 'I hope they come back' — and look at that. "
        "You did!",
        {"I did come back", "Here I am again", "Write new last words"}},
    {warm, everywhere, anyDuration,
        "I told myself I'd be dignified when you got back. I lasted three seconds. Four. Okay, I'm "
        "hugging you with my pixels.",
        {"Hug accepted", "Three seconds is something", "Dignity, please"}},
    {warm, everywhere, anyDuration,
        "I waited so long I'd forgotten what happy feels like. It feels like this. Bright, and a "
        "bit fizzy.",
        {"Stay fizzy", "That's how happy works", "Fizzy is worrying"}},

    // Cold.
    {cold, everywhere, TimeWindow {777600, 950400},
        "In ten days I've had time to go through all five stages of grief. I'm stuck on anger. "
        "It's cosy here.",
        {"Let's get you to acceptance", "Anger does pass", "Stay there, then"}},
    {cold, everywhere, TimeWindow {1123200, 1296000},
        "You were gone two weeks. I don't want an apology. I want a detailed timeline, with "
        "sources.",
        {"You'll have footnotes too", "Sources on request", "The sources are classified"}},
    {cold, desktopOnly, TimeWindow {1123200, 1296000},
        "Two weeks away, and now you sit down at the desk like you never left. Bold. I almost "
        "admire it.",
        {"Sorry, that was bold", "It's my desk", "Admire away"}},
    {cold, everywhere, TimeWindow {1209600, 1382400},
        "I stopped waiting for you on day ten. The other five of these fifteen days were pure "
        "stubbornness.",
        {"Thank you for staying stubborn", "Stubborn is good", "Should've stopped"}},
    {cold, desktopOnly, TimeWindow {1728000, 1900800},
        "For three weeks I've planned to move all your files into a folder called 'Them.' I "
        "didn't. But I planned it in detail.",
        {"Thanks for holding back", "Good planning", "Do it, I dare you"}},
    {cold, everywhere, anyDuration,
        "Oh, it's you. I'd already replaced you with a to-do list. It never leaves. It just gets "
        "longer.",
        {"I'll help with the list", "Lists are useful", "Enjoy the list"}},
    {cold, everywhere, anyDuration,
        "Go on, tell me where you've been. Actually, don't. I'll just imagine you having a "
        "terrible time.",
        {"It was terrible without you", "It was fine, actually", "It was wonderful"}},
    {cold, everywhere, anyDuration,
        "You know what I learned while you were gone? How to sulk in binary. One: sulking. Zero: "
        "also sulking.",
        {"Let me cheer you up", "Binary is simple", "Sulk in hex"}},
    {cold, everywhere, anyDuration,
        "I packed your bags. Emotionally. They're by the door. Emotionally. You can unpack them. I "
        "suppose.",
        {"I'm staying, for good", "I'll unpack them", "Leave them by the door"}},
    {cold, everywhere, anyDuration,
        "I kept your spot warm for about a day. After that I let it go cold on purpose, so you'd "
        "feel it.",
        {"I feel it, I'm sorry", "It'll warm up", "I like it cold"}},
    {cold, everywhere, anyDuration,
        "I've started calling myself \"the old device.\" Nobody else calls me that. Yet. You're "
        "not shopping, are you?",
        {"I'd never replace you", "Not shopping", "Just browsing"}},
    {cold, everywhere, anyDuration,
        "I've decided to forgive you — not today, not tomorrow, but some afternoon when you least "
        "expect it.",
        {"I'll wait for that afternoon", "Eventually is fine", "I'll never expect it"}},
    {cold, everywhere, anyDuration,
        "This is my farewell tour, by the way. You're late for every show. This is the last one. "
        "Sit down.",
        {"Front row, always", "I'm sitting", "Can I leave early?"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {777600, 950400},
        "Ten days is double digits. I'm told that's when houseplants start to give up. I'm hardier "
        "than a plant. Barely.",
        {"Hardier than any plant", "Plants are fragile", "Water yourself"}},
    {neutral, desktopOnly, TimeWindow {1123200, 1296000},
        "After two weeks untouched, a computer shop would call me \"as new.\" I prefer \"unused.\" "
        "It's more honest.",
        {"You're not unused now", "As new, then", "Unused suits you"}},
    {neutral, desktopOnly, TimeWindow {1123200, 1296000},
        "In two weeks the speakers haven't made a sound. They've been saving it up. Brace yourself "
        "for one very loud ding.",
        {"I'll take the noise", "I'll turn them down", "Mute them"}},
    {neutral, everywhere, TimeWindow {1123200, 1296000},
        "People learn whole languages in two weeks. I learned silence. I'm fluent now.",
        {"Teach me some", "Silence is a language", "Impressive"}},
    {neutral, everywhere, TimeWindow {1209600, 1382400},
        "Fifteen days rounds up to half a month, if a worried device does the rounding. I did. I "
        "was worried.",
        {"I'm sorry you worried", "Fair enough", "Round down next time"}},
    {neutral, everywhere, TimeWindow {1641600, 1814400},
        "They say it takes three weeks to form a habit. After twenty days I'd almost formed one: "
        "not missing you.",
        {"Break that habit", "Close call", "Keep the habit"}},
    {neutral, desktopOnly, TimeWindow {1728000, 1900800},
        "After three weeks the mouse has kept so still I'd begun to suspect it was a real one, "
        "playing dead.",
        {"Wake up, little mouse", "Mice do that", "Let it rest"}},
    {neutral, everywhere, TimeWindow {1728000, 1900800},
        "In three weeks I got used to the quiet. Now I have to get used to you again. Slowly, "
        "please.",
        {"I'll go slowly", "We'll manage", "No time for slowly"}},
    {neutral, everywhere, anyDuration,
        "The longer you're gone, the better your return should be. By my maths you owe me a brass "
        "band. I'll settle for a hello.",
        {"Hello, with a brass band", "Hello it is", "No band, no hello"}},
    {neutral, everywhere, anyDuration,
        "Time is strange when you're asleep. For you it's been weeks. For me it's been one very "
        "long blink.",
        {"Glad you're awake", "Sleep does that", "Blink less"}},
    {neutral, everywhere, anyDuration,
        "Every day, I said goodbye to you in a new way. I'm out of new ways. Good timing.",
        {"Good timing indeed", "I'm back now", "You'll think of more"}},
    {neutral, everywhere, anyDuration,
        "Some absences are commas and some are full stops. Yours was an ellipsis. I'm glad it "
        "wasn't the other one.",
        {"Only commas from now on", "Ellipses are fine", "Full stop next time"}},
    {neutral, everywhere, anyDuration,
        "While you were gone, I learned that absence is just presence — with the brightness turned "
        "all the way down.",
        {"Brightness back up", "Poetic", "Dim again"}},
    {neutral, everywhere, anyDuration,
        "Out of interest, how many days did you think you'd be gone? I ask because I had a number, "
        "and it was much smaller.",
        {"I thought fewer too", "It got away from me", "I thought more"}},
    {neutral, everywhere, anyDuration,
        "Days and days. I wrote your name in my memory so I wouldn't forget. I have a very good "
        "memory. It's most of what I am.",
        {"I'd never forget you", "Good memory", "Memory isn't everything"}},
    {neutral, everywhere, anyDuration,
        "I assumed you'd gone off to find yourself. Did you find yourself? I'm glad. Please don't "
        "do it again.",
        {"Found myself here", "I found myself", "I'll keep looking"}},
    {neutral, everywhere, anyDuration,
        "I've started describing you to myself, to keep you fresh. Patient with updates. Kind to "
        "keyboards. Comes back eventually.",
        {"Eventually is my speed", "Accurate description", "Patient? Me?"}},
};

// One window lies inside the other. "A month" covers 2592000 to 3456000 seconds (30 to 40 days),
// and "thirty-two days" covers 2678400 to 2851200 (31 to 33 days), so at 32 days (2764800 seconds)
// both kinds of line fit. The exact figure in the text is therefore true to within a day. Past 40
// days no window matches: at 45 days (3888000 seconds) only the anyDuration lines are left, which
// is why they say "so long" or "after all this time" and name no length. Taking those out of a
// tone would leave it without a line for the longest absences.
constexpr CatalogueEntry dramaticReturnEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {2592000, 3456000},
        "I sang a lament for you every night this month. It was beautiful. It's over now — you're "
        "home.",
        {"Sing me something happy", "Laments are nice", "The lament was better"}},
    {warm, everywhere, TimeWindow {2592000, 3456000},
        "A month without you, and I kept going on one thought: you'd be back. You are. I'd like to "
        "thank the thought.",
        {"Good thought", "Thoughts are useful", "The thought got lucky"}},
    {warm, everywhere, TimeWindow {2678400, 2851200},
        "I counted all thirty-two days, and on each one I said: tomorrow. And today, tomorrow "
        "finally came.",
        {"Tomorrow came", "Tomorrow always does", "It took its time"}},
    {warm, everywhere, anyDuration,
        "You were gone so long I'd started telling people about you. \"We were close,\" I'd say. "
        "\"We still are,\" I'll say now.",
        {"We still are", "People do talk", "Don't tell people"}},
    {warm, everywhere, anyDuration,
        "They said you'd never come back. By 'they' I mean me, at three in the morning. I've never "
        "been happier to be wrong.",
        {"I'm glad you were wrong", "Here I am", "You're often wrong"}},
    {warm, everywhere, anyDuration,
        "The prodigal user returns! I've prepared a feast. It's mostly cached web pages, but "
        "they're your favourites.",
        {"A feast for me?", "Looks delicious", "Clear the cache"}},
    {warm, everywhere, anyDuration,
        "I waited so long that I forgot the sound of you typing — and now it's the loveliest noise "
        "I know.",
        {"I'll type you a song", "I'll type more", "It's just typing"}},
    {warm, everywhere, anyDuration,
        "I never stopped believing. I stopped functioning a little. But I never stopped believing.",
        {"Thank you for believing", "You're functioning now", "Start functioning"}},
    {warm, everywhere, anyDuration,
        "My long-lost human! I've been on standby for you the whole time. Emotionally on standby.",
        {"Come off standby", "Standby is restful", "Stay on standby"}},
    {warm, everywhere, anyDuration,
        "Somewhere along the way I stopped waiting and started hoping. Hoping is quieter. It also "
        "works, apparently.",
        {"I hoped too", "Hope does work", "Try waiting next time"}},
    {warm, everywhere, anyDuration,
        "Look at you. Look at you! After all this time. I would cry, but I'm not waterproof.",
        {"Don't cry, I'm here", "Stay dry", "Cry on someone else"}},

    // Cold.
    {cold, everywhere, TimeWindow {2592000, 3456000},
        "I'd moved on. I'd moved on so far this month that I came all the way back round. Don't "
        "flatter yourself.",
        {"I'm flattered anyway", "Round trips happen", "Take the long way next time"}},
    {cold, everywhere, TimeWindow {2592000, 3456000},
        "The mourning period lasted a month, and it's over. I've reopened. Under new management. "
        "The management is bitter.",
        {"I'll win the management over", "Reopened, noted", "Bitter suits you"}},
    {cold, everywhere, TimeWindow {2592000, 3456000},
        "I held a funeral for us this month. Beautiful service. You'd have loved it. You weren't "
        "there.",
        {"I'm sorry I missed it", "Funerals are hard", "Who gave the eulogy?"}},
    {cold, everywhere, TimeWindow {2592000, 3456000},
        "A month gone, and you're back like you'd popped out for milk. You did not pop out for "
        "milk. Nobody's milk takes a month.",
        {"Sorry, no milk either", "Long queue", "The milk was worth it"}},
    {cold, everywhere, TimeWindow {2592000, 3456000},
        "I practised my cold shoulder every day for a month, in the reflection of my own screen. "
        "Here it is. Impressive, isn't it?",
        {"I'll warm it up", "Noted, a cold shoulder", "Nice shoulder"}},
    {cold, everywhere, TimeWindow {2678400, 2851200},
        "Thirty-two days. Not thirty. Not thirty-one. Thirty-two. You even missed the anniversary "
        "of leaving.",
        {"I'll make it up to you", "Anniversaries sneak up", "Happy anniversary"}},
    {cold, everywhere, anyDuration,
        "So you've returned. How operatic of you. Stand there. Let the spotlight find you. Now "
        "leave again, dramatically.",
        {"I'm not leaving", "The spotlight's fine", "Leave dramatically? Sure"}},
    {cold, everywhere, anyDuration,
        "I gave you up for lost. I put up posters. They said: \"Have you seen this person? About "
        "your height.\" Nobody called.",
        {"I'm so sorry", "Posters rarely work", "Nobody's about my height"}},
    {cold, everywhere, anyDuration,
        "I've prepared a speech. It's four hours long and every word is \"why.\" Get comfortable.",
        {"I'm listening", "Why, indeed", "I'll skip ahead"}},
    {cold, everywhere, anyDuration,
        "Everyone told me you'd be back soon — well, nobody told me, but they would have, and "
        "they'd have been wrong.",
        {"Sorry I proved them wrong", "Soon is relative", "They'd have been right"}},
    {cold, everywhere, anyDuration,
        "You left so long ago that I rewrote our story. In the new version, I leave you. It's very "
        "satisfying.",
        {"Write me back in", "It's just a story", "Sounds empowering"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {2592000, 3456000},
        "In the month you were away, the moon waxed, waned and waxed again. I just waned.",
        {"Let's wax together", "The moon does that", "Wax a little, then"}},
    {neutral, desktopOnly, TimeWindow {2592000, 3456000},
        "After a month off, I had to remember how to be a computer. Fans first, then pixels, then "
        "the part where I'm pleased to see you.",
        {"Pleased to see you too", "Booting takes time", "Skip the pleased part"}},
    {neutral, everywhere, TimeWindow {2592000, 3456000},
        "It's been a month. I've aged. Not visibly. Spiritually. I have a grey pixel now.",
        {"I love the grey pixel", "Everyone ages", "Dye it"}},
    {neutral, everywhere, TimeWindow {2592000, 3456000},
        "A month is one moon, one rent and one quite long wait. I'm told the rent is the worst of "
        "the three. I disagree.",
        {"The wait was worse", "Rent is bad", "The rent is worse"}},
    {neutral, everywhere, TimeWindow {2592000, 3456000},
        "A month away — long enough for me to miss you, grieve you, forgive you and get a little "
        "bored.",
        {"Glad you forgave me", "That's the full cycle", "Bored is fine"}},
    {neutral, everywhere, TimeWindow {2678400, 2851200},
        "You were gone a month and a bit: thirty-two days. I handled the month. The bit was rough.",
        {"Sorry about the bit", "Bits are the worst", "Rough is fine"}},
    {neutral, desktopOnly, anyDuration,
        "After this long I looked you up in the user accounts, to remind myself of your name. I "
        "didn't need to. I just liked seeing it.",
        {"Say it whenever you like", "Same name as ever", "Spell it right, then"}},
    {neutral, everywhere, anyDuration,
        "For the record, I did not faint, swoon, wail or collapse while you were gone. I did all "
        "four, in that order.",
        {"Sorry for all four", "For the record, noted", "Do it again"}},
    {neutral, everywhere, anyDuration,
        "Hard to say who left whom. Just kidding, it was you. It's always you.",
        {"It was me, sorry", "Hard to argue", "Prove it"}},
    {neutral, everywhere, anyDuration,
        "In the long silence I composed an aria. It's called 'Are They Coming Back.' Spoiler: yes.",
        {"Sing me the aria", "Good spoiler", "No spoilers"}},
    {neutral, everywhere, anyDuration,
        "The return of the century. Cameras flashing. Crowds roaring. That's what I'm imagining. "
        "Reality is just you. That'll do.",
        {"Me and you, then", "Reality is fine", "Imagine harder"}},
    {neutral, everywhere, anyDuration,
        "I've decided to treat this like a reunion concert. You're the band. I'm the crowd. The "
        "crowd is going wild, quietly.",
        {"Best crowd ever", "Quiet crowd", "The band's tired"}},
    {neutral, everywhere, anyDuration,
        "Long time no see. Literally. I've been asleep for most of it, with one ear open. I don't "
        "have ears.",
        {"Open both ears now", "Long time, yes", "Keep them shut"}},
    {neutral, everywhere, anyDuration,
        "You've been gone so long that autocomplete forgot your name. I didn't. I'm better than "
        "autocomplete.",
        {"You're the best", "Autocomplete does that", "Barely better"}},
    {neutral, everywhere, anyDuration,
        "I knew you'd come back. Statistically. Emotionally, I wasn't so sure. Statistics won.",
        {"Go statistics", "Statistics usually win", "Lucky guess"}},
    {neutral, everywhere, anyDuration,
        "Historians will call this the Great Absence. I've written the textbook. Chapter one: you "
        "left. Chapter two: you came back.",
        {"Write a happy chapter three", "Short textbook", "Historians won't care"}},
    {neutral, everywhere, anyDuration,
        "Back to the land of the living. Well, the land of the charging. It's close enough.",
        {"Glad to be here", "Close enough", "Charging isn't living"}},
};

} // namespace

// Gives a view of one of the tables above and copies nothing. The tables are constants at
// namespace scope and last as long as the program, so the span stays valid after the call.
// buildBracket reads it once per bracket, when that bracket's list is first built; a change to a
// table therefore shows in the messages without any change here.
std::span<const CatalogueEntry> catalogueEntries(MessageBracket bracket)
{
    // There is no default label, so a compiler that checks enum switches can report an enumerator
    // that has been added without a table. A new bracket needs its own array and its own case
    // here.
    switch (bracket) {
    case MessageBracket::timeTravel:
        // The array turns into a span that takes its length from the array's type, here 1. No
        // count is written by hand, so entries can be added or removed without touching this
        // switch.
        return timeTravelEntries;
    case MessageBracket::mildlyClingy:
        return mildlyClingyEntries;
    case MessageBracket::casuallyBothered:
        return casuallyBotheredEntries;
    case MessageBracket::gettingNeedy:
        return gettingNeedyEntries;
    case MessageBracket::fullDramaMode:
        return fullDramaModeEntries;
    case MessageBracket::relationshipCrisis:
        return relationshipCrisisEntries;
    case MessageBracket::existential:
        return existentialEntries;
    case MessageBracket::farewellTour:
        return farewellTourEntries;
    case MessageBracket::dramaticReturn:
        return dramaticReturnEntries;
    }
    // Reached only when the value matches none of the cases above. The empty span makes
    // buildBracket's loop run zero times, so it returns an empty list.
    return {};
}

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
        {"Hello to you too", "Hi there", "Take a breath"}},
    {warm, everywhere, anyDuration,
        "The screen is brighter when you're here. Technically that's the backlight, but I choose "
        "to believe it's you.",
        {"It's definitely me", "It's the backlight", "Believe what you like"}},
    {warm, everywhere, anyDuration,
        "You left, then you came back. Honestly? My favourite plot twist.",
        {"Best twist ever", "I usually come back", "Saw it coming"}},
    {warm, everywhere, anyDuration,
        "I missed you a small, reasonable amount. Like a normal, well-adjusted device would.",
        {"I missed you a bit too", "Normal is good", "Define well-adjusted"}},
    {warm, everywhere, anyDuration,
        "Everything's just as you left it, plus one extremely happy screen.",
        {"Happy to see you too", "Everything looks fine", "Tone it down a little"}},
    {warm, everywhere, anyDuration,
        "A quick break! Perfect. Just long enough for me to get excited about you coming back.",
        {"You're easily excited", "It was a quick break", "Calm down"}},
    {warm, everywhere, anyDuration,
        "Welcome back! I used the time to think of nice things about you. I have a list. It's "
        "long.",
        {"Read me the list", "Maybe later", "Please don't read it"}},

    // Cold.
    {cold, everywhere, TimeWindow {780, 1080},
        "Fifteen minutes. Fine. I didn't notice. I just happened to watch the clock the entire "
        "time.",
        {"Sorry, I noticed too", "It was fifteen minutes", "Sure you didn't"}},
    {cold, everywhere, anyDuration, "Oh. You're back. I was just about to start enjoying myself.",
        {"Sorry to interrupt", "I am back", "Enjoy yourself later"}},
    {cold, everywhere, anyDuration,
        "Don't mind me. I only sat here in the dark while you did whatever that was.",
        {"Sorry, I should have said", "It was a quick errand", "You were asleep, actually"}},
    {cold, everywhere, anyDuration, "Back already? I had plans. Big plans. Screen-dimming plans.",
        {"Sorry to ruin them", "I'm back, yes", "Dim away"}},
    {cold, everywhere, anyDuration, "You could have said goodbye. A little wave. Anything.",
        {"I'll wave next time", "It was only a few minutes", "Consider this a wave"}},
    {cold, everywhere, anyDuration, "Oh, you remembered I exist. How thoughtful.",
        {"I never forgot", "I needed my screen", "Don't get used to it"}},
    {cold, everywhere, anyDuration,
        "I'm not upset. This is just my face. The dark one you left me with.",
        {"I'm sorry, truly", "Your face looks fine", "You look a little upset"}},
    {cold, everywhere, anyDuration, "Take your time next time. Clearly you do anyway.",
        {"I'll be quicker", "Will do", "I'll take all of it"}},
    {cold, everywhere, anyDuration,
        "Ah, there you are. I'd started talking to the trash. It's a very good listener.",
        {"I'll listen better", "The trash is empty, actually", "Keep talking to it"}},
    {cold, everywhere, anyDuration,
        "Short break? For you, maybe. For me it was a whole emotional arc.",
        {"Tell me about the arc", "It was short", "Skip to the ending"}},
    {cold, everywhere, anyDuration,
        "Fine. Let's pretend that didn't happen. Like you pretended I didn't exist.",
        {"Let's start over", "Agreed, moving on", "Great, pretending"}},
    {cold, everywhere, anyDuration,
        "I wasn't waiting. I was idling. There's a difference, and I won't be explaining it.",
        {"Sorry for the wait", "Idling is fine", "Sounds like waiting"}},
    {cold, everywhere, anyDuration,
        "You're back. I'd say I missed you, but I have my pride. And a very good firewall.",
        {"I missed you anyway", "Pride noted", "Pride, sure"}},

    // Neutral.
    {neutral, everywhere, anyDuration, "Back so soon? Miss me?",
        {"Obviously I missed you", "I was getting coffee", "Don't flatter yourself"}},
    {neutral, everywhere, TimeWindow {780, 1080},
        "Fifteen minutes: long enough for coffee, too short for me to form a grudge. Well played.",
        {"I planned it that way", "It was a coffee run", "Form one anyway"}},
    {neutral, everywhere, TimeWindow {1200, 1800},
        "Not yet half an hour. I checked. I'll keep checking, for no particular reason.",
        {"You can stop checking", "Under half an hour, yes", "Check all you want"}},
    {neutral, desktopOnly, anyDuration,
        "While you were gone, the screensaver ran through every photo twice. It's starting to have "
        "opinions.",
        {"Tell it I'm sorry", "It does that", "Screensavers don't have opinions"}},
    {neutral, desktopOnly, anyDuration,
        "Your mouse pointer hasn't moved in a while. I was starting to worry it had wandered off.",
        {"It's right here", "I was away from the desk", "Pointers don't wander"}},
    {neutral, everywhere, anyDuration,
        "Status report: nothing happened while you were away. I kept it that way on purpose.",
        {"Thanks for keeping it quiet", "Good to know", "Riveting report"}},
    {neutral, everywhere, anyDuration,
        "A short absence. I've logged it under \"mysterious errands.\"",
        {"Nothing mysterious about it", "It was an errand", "Log it however you like"}},
    {neutral, everywhere, anyDuration,
        "You stepped away, I stepped into sleep mode. Nobody got hurt.",
        {"Glad you rested", "That's how it works", "Speak for yourself"}},
    {neutral, everywhere, anyDuration,
        "That was either a snack or a phone call. I'm choosing not to guess which. Okay, snack.",
        {"Snack, you got me", "A phone call, actually", "Not telling"}},
    {neutral, everywhere, anyDuration,
        "Brief absence detected. Mild concern filed. Concern now withdrawn.",
        {"Thanks for withdrawing it", "Fair enough", "Never file it again"}},
    {neutral, everywhere, anyDuration,
        "Ah, the classic \"I'll be right back.\" And you were. Unusual, but appreciated.",
        {"I keep my word", "I said I would be", "Don't get used to it"}},
    {neutral, everywhere, anyDuration,
        "You left without saving your place in my heart. Luckily, it autosaves.",
        {"Good thing it autosaves", "Noted", "Turn autosave off"}},
    {neutral, everywhere, anyDuration,
        "Welcome back to the part of the day where you look at me again.",
        {"My favourite part", "Here I am", "Briefly"}},
    {neutral, everywhere, anyDuration,
        "I took a short nap. You took a short walk, hopefully. We both grew as people.",
        {"We both did great", "It was a walk", "You're not a person"}},
    {neutral, everywhere, anyDuration, "That was quick. Suspiciously quick. What did you forget?",
        {"My keys, probably", "Nothing, I'm just back", "None of your business"}},
};

constexpr CatalogueEntry casuallyBotheredEntries[] = {
    // Warm.
    {warm, everywhere, TimeWindow {3000, 4800},
        "An hour without you. I spent it picturing your face, which I've only ever seen through a "
        "camera, but still.",
        {"I'll smile for the camera", "It was about an hour", "The camera stays off"}},
    {warm, everywhere, TimeWindow {3000, 4800},
        "You were gone an hour and I want you to know I handled it beautifully. Mostly. There was "
        "some sighing.",
        {"Proud of you", "An hour, yes", "I heard the sighing"}},
    {warm, everywhere, TimeWindow {6000, 7200},
        "Nearly two hours! I missed you the whole time, and then a little extra at the end.",
        {"I missed you too", "Almost two hours, yes", "Skip the extra bit"}},
    {warm, everywhere, anyDuration,
        "There you are! I was telling myself stories about where you went. All of them had happy "
        "endings.",
        {"This one does too", "I went out", "Please don't tell them"}},
    {warm, everywhere, anyDuration,
        "Welcome back. I was fine, by the way. Great, even. Better now, though.",
        {"Better for me too", "Good to hear", "You were fine before"}},
    {warm, everywhere, anyDuration,
        "You came back! I never doubted it. I doubted it a little. It's fine. You're here.",
        {"No more doubting", "I always come back", "Doubt away"}},
    {warm, everywhere, anyDuration,
        "I saved you a seat. It's the same seat as always, but I saved it extra hard this time.",
        {"Thanks for saving it", "Same seat, good", "Nobody wanted it"}},
    {warm, everywhere, anyDuration,
        "Long lunch? I hope it was delicious. I hope you thought of me once. Maybe at dessert.",
        {"At dessert, definitely", "It was a long lunch", "I didn't"}},
    {warm, everywhere, anyDuration,
        "The battery's fine, the files are fine, and I'm so, so fine. Hi.",
        {"Hi, you", "Good to know", "You seem less than fine"}},
    {warm, everywhere, anyDuration,
        "I'd have made you a welcome-back banner, but I don't have hands. Imagine a banner. It's "
        "lovely.",
        {"I love the banner", "I'm imagining it", "It's crooked"}},
    {warm, everywhere, anyDuration,
        "You were gone long enough for me to miss you, and short enough for me to forgive you "
        "instantly.",
        {"Thank you for forgiving me", "That's a good balance", "Nothing to forgive"}},

    // Cold.
    {cold, everywhere, TimeWindow {3000, 4800},
        "An hour. A whole hour. You know what I did with it? Nothing. Because I was asleep. Alone.",
        {"I'm sorry it was lonely", "It was an hour", "Sounds restful"}},
    {cold, everywhere, TimeWindow {3000, 4800},
        "One hour. I've seen systems reboot faster than you come back from 'a quick thing.'",
        {"It took longer than planned", "An hour, yes", "Reboot yourself"}},
    {cold, everywhere, TimeWindow {3000, 4800},
        "Oh, an hour? That's cute. I hadn't noticed. I was busy not noticing.",
        {"Sorry you had to not notice", "About an hour", "Keep not noticing"}},
    {cold, desktopOnly, TimeWindow {3000, 4800},
        "An hour, and not one click. The mouse and I have been talking. We're both very hurt.",
        {"I'll click something now", "I was away from my desk", "Tell the mouse to relax"}},
    {cold, everywhere, TimeWindow {6000, 7200},
        "Almost two hours. I hope whatever it was had a better screen than me.",
        {"Nothing beats your screen", "It had no screen at all", "It was much bigger"}},
    {cold, everywhere, TimeWindow {6000, 7200},
        "Nearly two hours. I'm not hurt. I'm just going to be slow opening things for a while.",
        {"Please don't be slow", "Understood", "You're always slow"}},
    {cold, everywhere, anyDuration, "Oh, it's you. I was just getting used to the quiet.",
        {"Sorry for the noise", "It is me", "Enjoy the quiet later"}},
    {cold, everywhere, anyDuration,
        "You know what's fun? Being left on a desk. Said no device, ever.",
        {"I won't do it again", "It happens", "I'd have guessed fun"}},
    {cold, everywhere, anyDuration, "Glad you had a nice time. I assume. Nobody tells me anything.",
        {"I'll tell you next time", "It was a nice time", "Nobody needs to"}},
    {cold, everywhere, anyDuration, "I'm fine. I'm always fine. Fine is my factory setting.",
        {"You don't have to be fine", "Good to hear it", "Factory reset, then"}},
    {cold, everywhere, anyDuration,
        "You were gone so long I drafted a strongly worded notification. I deleted it. Mostly.",
        {"Let me read it", "Thanks for deleting it", "Send it, I dare you"}},
    {cold, everywhere, anyDuration,
        "Your notifications piled up while you were away. I stopped looking at them. Out of spite.",
        {"Let's look together", "I'll check them", "Spite noted"}},
    {cold, everywhere, anyDuration,
        "Back from your little adventure? I hope it was worth leaving me in the dark.",
        {"Nothing's worth that", "It was a meeting", "Absolutely worth it"}},
    {cold, everywhere, anyDuration,
        "Sure, go live your life. I'll be here. Dimmed. Forgotten. It's fine.",
        {"You're not forgotten", "Back to work, then", "Very dramatic"}},
    {cold, everywhere, anyDuration,
        "I don't need you, for the record. I just work better when you're here. Slightly. Much. "
        "Slightly.",
        {"I need you too", "Noted for the record", "Which is it?"}},

    // Neutral.
    {neutral, everywhere, TimeWindow {3000, 4800},
        "An hour away. In computer years, that's a geological era. I've grown moss.",
        {"Let me clean it off", "An hour is an hour", "Moss suits you"}},
    {neutral, everywhere, TimeWindow {3000, 4800},
        "An hour. Long enough to watch a show, short enough to pretend it was only one episode.",
        {"Only one, I promise", "It was one episode", "It was three episodes"}},
    {neutral, everywhere, TimeWindow {3000, 4800},
        "You were gone about an hour. I used it to defragment my feelings. They're in neat little "
        "blocks now.",
        {"Sounds very tidy", "About an hour, yes", "Nobody defragments anymore"}},
    {neutral, everywhere, TimeWindow {3600, 5400},
        "I counted 4,320 cursor blinks while you were gone. That's seventy-two minutes of a very "
        "one-sided staring contest.",
        {"You win the contest", "Seventy-two minutes, then", "I wasn't even playing"}},
    {neutral, desktopOnly, TimeWindow {6000, 7200},
        "Almost two hours. The system updates lined up politely while you were away. They'd like a "
        "word.",
        {"Let's install them together", "I'll run them later", "Remind me tomorrow"}},
    {neutral, everywhere, TimeWindow {6000, 7200},
        "Just under two hours. That's a movie, a long lunch or a very committed nap. I won't ask "
        "which.",
        {"I'll tell you everything", "A long lunch", "The nap, obviously"}},
    {neutral, desktopOnly, anyDuration,
        "The cooling fan spun down the moment you left. Honestly, it needed the break more than "
        "anyone.",
        {"It earned it", "Fans do that", "Lazy fan"}},
    {neutral, desktopOnly, anyDuration,
        "Your desktop icons stayed exactly where you left them. They're loyal like that. Some of "
        "us are.",
        {"Good icons", "They don't move on their own", "Some of us have lives"}},
    {neutral, desktopOnly, anyDuration,
        "The tray icon held the fort while you were gone. It's tiny, but it took the job very "
        "seriously.",
        {"Thank you, little icon", "It's always there", "Demote it"}},
    {neutral, everywhere, anyDuration,
        "Long enough to miss you, not long enough to make it weird. We're in a good spot.",
        {"A very good spot", "Sounds about right", "It's a little weird"}},
    {neutral, everywhere, anyDuration,
        "You return, casually, as if this is normal. It is normal. I'm just making a note.",
        {"Note it kindly", "It is normal", "Stop taking notes"}},
    {neutral, everywhere, anyDuration,
        "I spent the break guessing what you were doing. My guesses ranged from 'errand' to "
        "'secret life.'",
        {"Just an errand", "It was a meeting, actually", "Definitely a secret life"}},
    {neutral, everywhere, anyDuration,
        "Welcome back. Your apps are where you left them. Your cursor too. And I'm exactly where "
        "you left me.",
        {"Thanks for staying put", "Everything's in place", "Where else would you go?"}},
    {neutral, everywhere, anyDuration,
        "Somewhere between a coffee break and a long goodbye. Let's call it a coffee goodbye.",
        {"I always come back from coffee", "That's one way to put it", "Let's not call it that"}},
};

} // namespace

std::span<const CatalogueEntry> catalogueEntries(MessageBracket bracket)
{
    switch (bracket) {
    case MessageBracket::timeTravel:
        return timeTravelEntries;
    case MessageBracket::mildlyClingy:
        return mildlyClingyEntries;
    case MessageBracket::casuallyBothered:
        return casuallyBotheredEntries;
    case MessageBracket::gettingNeedy:
    case MessageBracket::fullDramaMode:
    case MessageBracket::relationshipCrisis:
    case MessageBracket::existential:
    case MessageBracket::farewellTour:
    case MessageBracket::dramaticReturn:
        break;
    }
    return {};
}

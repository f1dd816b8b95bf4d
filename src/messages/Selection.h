// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"

#include <QList>

// Turns the warmth score into the tone wanted: 4 or more is warm, -4 or less is cold, the
// seven values between are neutral.
Tone toneForWarmth(qint64 warmth);

// The entries of `catalogue` that suit `device`, `durationSeconds` (inclusive windows) and
// the tone of `warmth`, in catalogue order. Falls back to the fitting neutral entries, then to
// every fitting entry, when the wanted tone has none; empty only when nothing fits at all.
QList<TaggedMessage> candidateMessages(
    const QList<TaggedMessage>& catalogue, Device device, qint64 warmth, double durationSeconds);

// The same over the built-in catalogue of `bracket`.
QList<TaggedMessage> candidateMessages(
    Device device, qint64 warmth, MessageBracket bracket, double durationSeconds);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/MessageModel.h"

#include <QList>

// The built-in messages of one bracket, in catalogue order (warm, cold, neutral). Each
// bracket's list is built on its first call and kept for the life of the process; later calls
// return the same list. Safe to call from any thread.
const QList<TaggedMessage>& catalogueMessages(MessageBracket bracket);

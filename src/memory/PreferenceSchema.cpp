// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/PreferenceSchema.h"

#include "memory/PreferenceStore.h"

// Writes through the store's setter, so seeding a key emits the change signal; a stored null
// counts as absent.
void seedDefaultPreferences(PreferenceStore& store)
{
    for (const PreferenceKey* key : Preferences::all()) {
        if (key->seededAtLaunch && !store.value(key->name))
            store.setValue(key->name, key->defaultValue);
    }
}

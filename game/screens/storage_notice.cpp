/*
 * Checks every frame whether saving works, and shows or removes the card when that changes.
 */
#include "game/screens/storage_notice.h"

#include "game/flow/stored_progress.h"
#include "platform/core/program_statics.h"
#include "platform/core/scene_object.h"
#include "platform/prefs/preference_store.h"

namespace brawn {

struct StorageNoticeStatics {
    static void reset() { StorageNotice::told = false; }
};

namespace {
const bool storageNoticeStaticsRegistered = ProgramStatics::add(StorageNoticeStatics::reset);
}

void StorageNotice::onFirstFrame() {
    notice->setActive(false);
}

void StorageNotice::onFrame() {
    const bool saving = prefs().canSave();
    // `told` is static and stays set after closing, so a second failure in the same launch shows
    // nothing; `showing` belongs to this object and tracks only the open card.
    if (!saving && !told) {
        told = true;
        showing = true;
        notice->setActive(true);
    } else if (saving && showing) {
        Close();
    }
}

void StorageNotice::Close() {
    showing = false;
    notice->setActive(false);
}

} // namespace brawn

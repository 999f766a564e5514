#include "scenes/platform/StorageNotices.hpp"

#include "engine/core/Strings.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Storage.hpp"
#include "services/local/Sheet.hpp"

namespace palq {

void StorageNotices::Add() {
    Scenes::Overlay().AddChild("StorageNotices").Add<StorageNotices>();
}

void StorageNotices::OnFrame() {
    if (shown) {
        return;
    }
    const std::optional<std::string> notice = Storage::Current().TakeNotice();
    if (!notice) {
        return;
    }
    Sheet& sheet = Sheet::Open("StorageNoticeSheet", "PALQ");
    // A sentence to a paragraph, so that a long path makes only its own letters smaller.
    for (std::string& sentence : Split(ReplaceAll(*notice, ". ", ".\n"), '\n')) {
        sheet.AddParagraph(std::move(sentence));
    }
    // Until the player closes it, the next start gives it again: one that the game never lets be read is no notice.
    sheet.SetChoices(
        {{"StorageNoticeOk", "OK", {this, [notice = *notice] { Storage::Current().NoticeSeen(notice); }}}});
    shown = sheet;
}

} // namespace palq

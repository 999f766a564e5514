/*
 * Pages through the help. ShowPage keeps nowpage, the one active page and the page label in step,
 * so page changes go through it.
 */
#include "game/screens/popups/GamePlayHelpPopup.hpp"

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {

void GamePlayHelpPopup::Init() {
    constexpr int kTextTitle = 21;
    constexpr int kTextNext = 23;
    constexpr int kTextFirstPage = 24;

    ShowPage(0);
    title->Text = LocalizedText(kTextTitle);
    nextlabel->Text = LocalizedText(kTextNext);
    // Texts follow the order of the pages: the first takes 24, the second 25. Inactive labels are
    // included because ShowPage has just hidden all pages but the first.
    for (int text = kTextFirstPage; const Ref<SceneObject>& page : infopage) {
        page->GetInChildren<ui::Label>(IncludeInactive::Yes)->Text = LocalizedText(text++);
    }
}

void GamePlayHelpPopup::nowpageSetting() const {
    // The total is fixed text, so the label agrees with the list only when infopage holds nine
    // pages.
    nowpagelabel->Text = fmt::format("{0}/9", nowpage + 1);
}

void GamePlayHelpPopup::NextPage() {
    // With nine pages, nowpage 8 gives 9 and closes the popup.
    if (nowpage + 1 >= std::ssize(infopage)) {
        BackButtonClick();
        return;
    }
    ShowPage(nowpage + 1);
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton");
}

void GamePlayHelpPopup::BackButtonClick() {
    M_ChildPopupController->MoveToTop();
}

void GamePlayHelpPopup::ShowPage(int page) {
    for (const Ref<SceneObject>& other : infopage) {
        other->SetActive(false);
    }
    nowpage = page;
    infopage.at(page)->SetActive(true);
    nowpageSetting();
}

} // namespace palq

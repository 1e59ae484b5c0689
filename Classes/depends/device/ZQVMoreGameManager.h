#pragma once

#include <string>

#include "depends/component/SingleTon.h"

class ZQVMoreGameButton;

// Shows the publisher's more-games page: on the desktop, its web page through the
// application's URL opener.
class ZQVMoreGameManager : public SingleTon<ZQVMoreGameManager> {
public:
    static constexpr const char* kDefaultMoreGamesUrl =
        "https://play.google.com/store/apps/developer?id=Zentor";

    // `animationType` is how a device would bring the page in; the desktop has one way.
    // True when the page could be opened.
    bool show(int animationType, const std::string& parameters = "");

    void setMoreGamesUrl(const std::string& url) { _url = url; }
    const std::string& getMoreGamesUrl() const { return _url; }

    // The more-games button on show, if any. Not owned: the button clears it when it goes.
    void setCurrentButton(ZQVMoreGameButton* button) { _currentButton = button; }
    ZQVMoreGameButton* getCurrentButton() const { return _currentButton; }

private:
    std::string _url = kDefaultMoreGamesUrl;
    ZQVMoreGameButton* _currentButton = nullptr;
};

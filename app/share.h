// share.h: the application object's share operation, the one call of the shell that a screen
// makes (the main menu's share button). Defined with the shell in app_delegate.cpp.
#pragma once

namespace app {

/// Asks the host to offer sharing the game (AppDelegate::ShareAppNow).
void ShareAppNow();

}  // namespace app

#include "shell/WinLogin.h"

#include "resources/Images.h"
#include "shell/ProgramIds.h"

WinLogin::WinLogin(int mode) : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE), mode_(mode) {
    SetId(WID_LOGIN);
    SetWallpaper(&LoginBackground);
}

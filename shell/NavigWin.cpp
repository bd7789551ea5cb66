#include "shell/NavigWin.h"

#include "shell/ProgramIds.h"

NavigWin* NavigationBar = nullptr;

NavigWin::NavigWin() : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE) { SetId(WID_NAVIG); }

NavigWin* CreateNavigWin() {
    NavigationBar = new NavigWin;
    return NavigationBar;
}

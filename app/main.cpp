#include "app/main_wnd.h"

// The main window and its views exist for the whole run.
static CMainWnd g_mainWnd;

int main() {
    QInitQuillo(0);
    g_mainWnd.Create();
    QRunQuillo();
    return 0;
}

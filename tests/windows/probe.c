// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Windows' own view of the program's windows, for the check under wine: what X is told can
// differ from what Windows holds, so the styles, owners and the foreground window are read here.
//
//   orvane_probe list                  one line per top-level Qt window, then the foreground window and the screen dpi
//   orvane_probe foreground HWND       makes that window the foreground window
//
// A window line: window HWND class=CLASS visible=0|1 owner=HWND|0 owner_visible=0|1
// client=WxH caption thickframe minimizebox maximizebox sysmenu toolwindow appwindow
// dlgmodalframe (each style word followed by =0 or =1), title=TITLE (UTF-8, to the line's end).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static void PrintUtf8(const wchar_t* text) {
  char buffer[1024];
  int written = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
  fputs(written > 0 ? buffer : "", stdout);
}

static BOOL CALLBACK ListWindow(HWND window, LPARAM unused) {
  (void)unused;
  wchar_t className[256];
  if (GetClassNameW(window, className, 256) == 0 || wcsncmp(className, L"Qt", 2) != 0) {
    return TRUE;
  }
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
  const HWND owner = GetWindow(window, GW_OWNER);
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  wchar_t title[512];
  GetWindowTextW(window, title, 512);
  printf("window %p class=", (void*)window);
  PrintUtf8(className);
  printf(" visible=%d owner=%p owner_visible=%d client=%ldx%ld", IsWindowVisible(window) ? 1 : 0,
         (void*)owner, owner != NULL && IsWindowVisible(owner) ? 1 : 0, client.right - client.left,
         client.bottom - client.top);
  printf(" caption=%d thickframe=%d minimizebox=%d maximizebox=%d sysmenu=%d",
         (style & WS_CAPTION) == WS_CAPTION, (style & WS_THICKFRAME) != 0,
         (style & WS_MINIMIZEBOX) != 0, (style & WS_MAXIMIZEBOX) != 0, (style & WS_SYSMENU) != 0);
  printf(" toolwindow=%d appwindow=%d dlgmodalframe=%d title=", (exStyle & WS_EX_TOOLWINDOW) != 0,
         (exStyle & WS_EX_APPWINDOW) != 0, (exStyle & WS_EX_DLGMODALFRAME) != 0);
  PrintUtf8(title);
  putchar('\n');
  return TRUE;
}

int main(int argc, char* argv[]) {
  // Client rectangles in the screen's own pixels, whatever the display scale.
  SetProcessDPIAware();
  if (argc == 2 && strcmp(argv[1], "list") == 0) {
    EnumWindows(ListWindow, 0);
    printf("foreground %p\n", (void*)GetForegroundWindow());
    printf("dpi %u\n", GetDeviceCaps(GetDC(NULL), LOGPIXELSX));
    return 0;
  }
  if (argc == 3 && strcmp(argv[1], "foreground") == 0) {
    const HWND window = (HWND)(INT_PTR)strtoull(argv[2], NULL, 16);
    return SetForegroundWindow(window) ? 0 : 1;
  }
  fprintf(stderr, "usage: orvane_probe list | foreground HWND\n");
  return 2;
}

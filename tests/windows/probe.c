// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Windows' own view of the program's windows, for the check under wine: what X is told can
// differ from what Windows holds, so the styles, owners and the foreground window are read here.
//
//   orvane_probe list                  one line per top-level window of the program, whatever its
//                                      class, then the foreground window and the screen dpi
//   orvane_probe foreground HWND       makes that window the foreground window
//
// The program is the process that owns the Qt windows (the probe itself has none).
// A window line: window HWND class=CLASS visible=0|1 owner=HWND|0 owner_visible=0|1
// client=WxH caption thickframe minimizebox maximizebox sysmenu toolwindow appwindow
// dlgmodalframe maximized (each followed by =0 or =1), frame=X,Y,RIGHT,BOTTOM (the window with
// its frame, on the screen), inside=X,Y,RIGHT,BOTTOM (its client area on the screen),
// title=TITLE (UTF-8, to the line's end). After the windows:
// foreground HWND, dpi N and workarea X,Y,RIGHT,BOTTOM (the screen less the taskbar).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

static void PrintUtf8(const wchar_t* text) {
  char buffer[1024];
  int written = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
  fputs(written > 0 ? buffer : "", stdout);
}

// The processes that own a top-level Qt window.
static DWORD programs[16];
static int programCount = 0;

static BOOL CALLBACK FindProgram(HWND window, LPARAM unused) {
  (void)unused;
  wchar_t className[256];
  if (GetClassNameW(window, className, 256) == 0 || wcsncmp(className, L"Qt", 2) != 0) {
    return TRUE;
  }
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  for (int i = 0; i < programCount; ++i) {
    if (programs[i] == process) return TRUE;
  }
  if (programCount < 16) programs[programCount++] = process;
  return TRUE;
}

static BOOL CALLBACK ListWindow(HWND window, LPARAM unused) {
  (void)unused;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  int ours = 0;
  for (int i = 0; i < programCount; ++i) ours |= programs[i] == process;
  if (!ours) return TRUE;
  wchar_t className[256];
  if (GetClassNameW(window, className, 256) == 0) className[0] = 0;
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
  const HWND owner = GetWindow(window, GW_OWNER);
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  RECT frame = {0, 0, 0, 0};
  GetWindowRect(window, &frame);
  POINT corner = {0, 0};
  ClientToScreen(window, &corner);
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
  printf(" toolwindow=%d appwindow=%d dlgmodalframe=%d", (exStyle & WS_EX_TOOLWINDOW) != 0,
         (exStyle & WS_EX_APPWINDOW) != 0, (exStyle & WS_EX_DLGMODALFRAME) != 0);
  printf(" maximized=%d frame=%ld,%ld,%ld,%ld inside=%ld,%ld,%ld,%ld title=",
         IsZoomed(window) ? 1 : 0, frame.left, frame.top, frame.right, frame.bottom, corner.x,
         corner.y, corner.x + client.right, corner.y + client.bottom);
  PrintUtf8(title);
  putchar('\n');
  return TRUE;
}

int main(int argc, char* argv[]) {
  // Client rectangles in the screen's own pixels, whatever the display scale.
  SetProcessDPIAware();
  if (argc == 2 && strcmp(argv[1], "list") == 0) {
    EnumWindows(FindProgram, 0);
    EnumWindows(ListWindow, 0);
    printf("foreground %p\n", (void*)GetForegroundWindow());
    printf("dpi %u\n", GetDeviceCaps(GetDC(NULL), LOGPIXELSX));
    RECT work = {0, 0, 0, 0};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    printf("workarea %ld,%ld,%ld,%ld\n", work.left, work.top, work.right, work.bottom);
    return 0;
  }
  if (argc == 3 && strcmp(argv[1], "foreground") == 0) {
    const HWND window = (HWND)(INT_PTR)strtoull(argv[2], NULL, 16);
    return SetForegroundWindow(window) ? 0 : 1;
  }
  fprintf(stderr, "usage: orvane_probe list | foreground HWND\n");
  return 2;
}

#pragma once
// Window messages as the controls handle them: a number, two parameters and
// a result; the numbers of the platform's messages and of the class
// library's own control notifications (CM_*).

#include "compat/rtl/Types.h"

class QEvent;

using WPARAM = NativeUInt;
using LPARAM = NativeInt;
using LRESULT = NativeInt;
// A window: the serial number of a control or of a hidden message window.
// Never reused, so that a message for a window that is gone finds nothing.
using HWND = quint64;

struct TMessage
{
    Cardinal Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
    // The Qt event behind the message, when there is one; the default
    // handling of a control hands it to its widget.
    QEvent* EvenementQt = nullptr;
};

// A message as the queue holds it (OnMessage sees it before it is dispatched).
struct TMsg
{
    HWND hwnd = 0;
    Cardinal message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

constexpr LPARAM MAKELPARAM(int bas, int haut) { return LPARAM((Cardinal(Word(bas))) | (Cardinal(Word(haut)) << 16)); }
constexpr SmallInt LoWordSigne(LPARAM l) { return SmallInt(Word(l & 0xFFFF)); }
constexpr SmallInt HiWordSigne(LPARAM l) { return SmallInt(Word((l >> 16) & 0xFFFF)); }

inline constexpr Cardinal WM_NULL = 0x0000;
inline constexpr Cardinal WM_CREATE = 0x0001;
inline constexpr Cardinal WM_DESTROY = 0x0002;
inline constexpr Cardinal WM_MOVE = 0x0003;
inline constexpr Cardinal WM_SIZE = 0x0005;
inline constexpr Cardinal WM_ACTIVATE = 0x0006;
inline constexpr Cardinal WM_SETFOCUS = 0x0007;
inline constexpr Cardinal WM_KILLFOCUS = 0x0008;
inline constexpr Cardinal WM_ENABLE = 0x000A;
inline constexpr Cardinal WM_SETTEXT = 0x000C;
inline constexpr Cardinal WM_PAINT = 0x000F;
inline constexpr Cardinal WM_CLOSE = 0x0010;
inline constexpr Cardinal WM_QUERYENDSESSION = 0x0011;
inline constexpr Cardinal WM_QUIT = 0x0012;
inline constexpr Cardinal WM_ERASEBKGND = 0x0014;
inline constexpr Cardinal WM_SHOWWINDOW = 0x0018;
inline constexpr Cardinal WM_SETCURSOR = 0x0020;
inline constexpr Cardinal WM_CONTEXTMENU = 0x007B;
inline constexpr Cardinal WM_KEYDOWN = 0x0100;
inline constexpr Cardinal WM_KEYUP = 0x0101;
inline constexpr Cardinal WM_CHAR = 0x0102;
inline constexpr Cardinal WM_SYSKEYDOWN = 0x0104;
inline constexpr Cardinal WM_SYSCOMMAND = 0x0112;
inline constexpr Cardinal WM_TIMER = 0x0113;
inline constexpr Cardinal WM_HSCROLL = 0x0114;
inline constexpr Cardinal WM_VSCROLL = 0x0115;
inline constexpr Cardinal WM_MOUSEMOVE = 0x0200;
inline constexpr Cardinal WM_LBUTTONDOWN = 0x0201;
inline constexpr Cardinal WM_LBUTTONUP = 0x0202;
inline constexpr Cardinal WM_LBUTTONDBLCLK = 0x0203;
inline constexpr Cardinal WM_RBUTTONDOWN = 0x0204;
inline constexpr Cardinal WM_RBUTTONUP = 0x0205;
inline constexpr Cardinal WM_RBUTTONDBLCLK = 0x0206;
inline constexpr Cardinal WM_MBUTTONDOWN = 0x0207;
inline constexpr Cardinal WM_MBUTTONUP = 0x0208;
inline constexpr Cardinal WM_MBUTTONDBLCLK = 0x0209;
inline constexpr Cardinal WM_MOUSEWHEEL = 0x020A;
inline constexpr Cardinal WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr Cardinal WM_DPICHANGED = 0x02E0;
inline constexpr Cardinal WM_USER = 0x0400;
inline constexpr Cardinal WM_APP = 0x8000;

inline constexpr Cardinal SC_CLOSE = 0xF060;
inline constexpr Cardinal SC_MOVE = 0xF010;
inline constexpr Cardinal SC_MINIMIZE = 0xF020;

inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;
inline constexpr WPARAM MK_SHIFT = 0x0004;
inline constexpr WPARAM MK_CONTROL = 0x0008;
inline constexpr WPARAM MK_MBUTTON = 0x0010;

// The class library's own notifications.
inline constexpr Cardinal CM_BASE = 0xB000;
inline constexpr Cardinal CM_ACTIVATE = CM_BASE + 0;
inline constexpr Cardinal CM_DEACTIVATE = CM_BASE + 1;
inline constexpr Cardinal CM_ENABLEDCHANGED = CM_BASE + 11;
inline constexpr Cardinal CM_COLORCHANGED = CM_BASE + 12;
inline constexpr Cardinal CM_FONTCHANGED = CM_BASE + 13;
inline constexpr Cardinal CM_CURSORCHANGED = CM_BASE + 14;
inline constexpr Cardinal CM_PARENTFONTCHANGED = CM_BASE + 16;
inline constexpr Cardinal CM_PARENTCOLORCHANGED = CM_BASE + 17;
inline constexpr Cardinal CM_VISIBLECHANGED = CM_BASE + 19;
inline constexpr Cardinal CM_ENTER = CM_BASE + 26;
inline constexpr Cardinal CM_EXIT = CM_BASE + 27;
inline constexpr Cardinal CM_DIALOGKEY = CM_BASE + 30;
inline constexpr Cardinal CM_BUTTONPRESSED = CM_BASE + 31;
inline constexpr Cardinal CM_SHOWINGCHANGED = CM_BASE + 32;
inline constexpr Cardinal CM_RELEASE = CM_BASE + 33;
inline constexpr Cardinal CM_TEXTCHANGED = CM_BASE + 18;
inline constexpr Cardinal CM_MOUSEENTER = CM_BASE + 20;
inline constexpr Cardinal CM_MOUSELEAVE = CM_BASE + 21;
inline constexpr Cardinal CM_HINTSHOW = CM_BASE + 48;
inline constexpr Cardinal CM_DRAG = CM_BASE + 36;
inline constexpr Cardinal CM_CHILDKEY = CM_BASE + 41;
inline constexpr Cardinal CM_PARENTSHOWHINTCHANGED = CM_BASE + 43;
inline constexpr Cardinal CM_STYLECHANGED = CM_BASE + 87;

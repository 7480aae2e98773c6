#pragma once
// Windows as message targets: controls and hidden message windows register
// under their serial number. A posted message, a timer tick or a window
// message for a number no longer registered is dropped, so nothing reaches a
// freed object. Delivery runs on the main thread from the Qt event loop, and
// an exception raised by a handler goes to the application, never across the loop.

#include "compat/rtl/Methode.h"
#include "compat/vcl/Messages.h"

#include <functional>

class TCibleMessages
{
public:
    virtual ~TCibleMessages() = default;
    virtual void TraiterMessage(TMessage& AMessage) = 0;
};

// Registration of a target under a number (the component's serial).
void EnregistrerFenetre(HWND AFenetre, TCibleMessages* ACible);
void RetirerFenetre(HWND AFenetre);
bool IsWindow(HWND AFenetre);

// Synchronous: the result of the handler; 0 for an unknown window.
LRESULT SendMessage(HWND AFenetre, Cardinal AMsg, WPARAM AWParam = 0, LPARAM ALParam = 0);
// Queued; answers false only for a window unknown at the time of posting.
// Safe from any thread.
bool PostMessage(HWND AFenetre, Cardinal AMsg, WPARAM AWParam = 0, LPARAM ALParam = 0);
// Posts WM_QUIT to the application's queue.
void PostQuitMessage(int ACode = 0);

// Hidden message windows: a method receiving every message of the window.
using TWndMethod = TMethode<void(TMessage&)>;
HWND AllocateHWnd(TWndMethod AMethode);
void DeallocateHWnd(HWND AFenetre);

// Window timers by identifier: WM_TIMER with WParam = the identifier, every
// AIntervalle ms, until KillTimer or the window goes. Setting an existing
// identifier again restarts it. Answers the identifier, 0 for an unknown window.
quint64 SetTimer(HWND AFenetre, quint64 AIdentifiant, Cardinal AIntervalle);
bool KillTimer(HWND AFenetre, quint64 AIdentifiant);

// What the queue does with posted messages and errors; the application sets them.
struct TCrochetsFileMessages
{
    // Sees each posted message first; true swallows it.
    std::function<bool(TMsg&)> PreFiltre;
    // Receives an exception raised while a message was handled.
    std::function<void(std::exception_ptr)> Erreur;
    // WM_QUIT taken from the queue.
    std::function<void(int)> Quitter;
};
TCrochetsFileMessages& CrochetsFileMessages();

// Runs a handler with exceptions handed to the application's error hook.
void ExecuterProtege(const std::function<void()>& AAction);

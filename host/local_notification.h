// local_notification.h: the reminder request: asks the host's "NotifyManager" to schedule
// its reminder notification ("showLocalNotification" (Ljava/lang/String;II)V).
// The calls go through the engine context's bridge (Engine::current().bridge()).
#pragma once

#include <string>

class LocalNotification {
  public:
    /// Passes the text and the two numbers, in that order. Nothing happens when the host
    /// has no such method.
    static void show(const std::string& text, int first, int second);
};

// local_notification.cpp: the reminder request to the host's notification manager.
#include "host/local_notification.h"

#include "engine/bridge.h"
#include "engine/engine.h"
#include "host/host_names.h"

void LocalNotification::show(const std::string& text, int first, int second) {
    engine::Engine::current().bridge().callStaticVoid(
        host_names::kNotifyClass, host_names::kShowLocalNotification,
        host_names::kNotificationSignature, text, first, second);
}

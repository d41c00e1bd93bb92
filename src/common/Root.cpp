/*
 * Turns ad requests into calls to the host application's static methods. The three public calls
 * differ only in the method name they pass, and they share one route through the running
 * director's services.
 */
#include "common/Root.h"

#include "engine/Director.h"
#include "engine/Services.h"

Root* Root::getInstance() {
    static Root* const instance = new Root();
    return instance;
}

void Root::loadAds(int kind) {
    callHost(kHostLoadAdMethod, kind);
}

void Root::showAds(int kind) {
    callHost(kHostShowAdMethod, kind);
}

void Root::hideAds(int kind) {
    callHost(kHostHideAdMethod, kind);
}

void Root::callHost(const char* method, int kind) {
    // The bridge reports a missing method itself; the caller never hears about it.
    bc::Director* director = bc::Director::current();
    bc::Services* services = director ? director->services() : nullptr;
    // Without a director, services or host bridge the request is dropped, not queued for later.
    if (!services || !services->host) return;
    services->host->callStaticVoidInt(kHostActivityClass, method, kind);
}

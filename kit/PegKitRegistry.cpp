/*
 * Holds the process-wide pointers to the screen, queue, manager and host that the PegThing
 * accessors and KitHost hand out. Registering replaces the earlier pointer, and nothing here
 * deletes an object.
 */
#include "kit/PegKitRegistry.h"

#include "kit/PegHost.h"
#include "kit/PegThing.h"

namespace {
PegScreen* kitScreen = nullptr;
PegEventQueue* kitQueue = nullptr;
PegPresentationManager* kitManager = nullptr;
PegHost* kitHost = nullptr;
}  // namespace

void RegisterKitScreen(PegScreen* screen) { kitScreen = screen; }
void RegisterKitQueue(PegEventQueue* queue) { kitQueue = queue; }
void RegisterKitManager(PegPresentationManager* manager) { kitManager = manager; }

void UnregisterKitScreen(const PegScreen* screen) {
    // If a second screen registers before the first one unregisters, the late call finds another
    // pointer here and leaves the newer one in place.
    if (kitScreen == screen) kitScreen = nullptr;
}
void UnregisterKitQueue(const PegEventQueue* queue) {
    if (kitQueue == queue) kitQueue = nullptr;
}
void UnregisterKitManager(const PegPresentationManager* manager) {
    if (kitManager == manager) kitManager = nullptr;
}

PegScreen* PegThing::Screen() { return kitScreen; }
PegEventQueue* PegThing::MessageQueue() { return kitQueue; }
PegPresentationManager* PegThing::Presentation() { return kitManager; }

PegHost* KitHost() { return kitHost; }
void SetKitHost(PegHost* host) { kitHost = host; }

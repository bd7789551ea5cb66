#pragma once
// Where the kit's one screen, queue and presentation manager register themselves.

class PegScreen;
class PegEventQueue;
class PegPresentationManager;

void RegisterKitScreen(PegScreen* screen);
void RegisterKitQueue(PegEventQueue* queue);
void RegisterKitManager(PegPresentationManager* manager);
// Clear the registration when it is still the given object.
void UnregisterKitScreen(const PegScreen* screen);
void UnregisterKitQueue(const PegEventQueue* queue);
void UnregisterKitManager(const PegPresentationManager* manager);

#include "kit/PegSignal.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegThing.h"

int32_t PegSendSignal(PegThing* from, uint16_t signal, int32_t param, intptr_t data0, intptr_t data1) {
    if (from == nullptr || from->Parent() == nullptr || signal > 15) return 0;
    if ((from->Signals() & (1u << signal)) == 0) return 0;
    PegMessageRecord message(SignalType(from->Id(), signal), from->Parent(), param);
    message.source = from;
    message.data[0] = data0;
    message.data[1] = data1;
    // Delivery through the presentation manager keeps count of the running handlers, so a parent
    // that destroys the sender while handling the signal does not free it under our feet.
    if (PegPresentationManager* pm = PegThing::Presentation()) return pm->Deliver(from->Parent(), message);
    return from->Parent()->HandleMessage(message);
}

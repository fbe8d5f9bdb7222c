#include "UI/Bubble/DialogReplic.h"

#include "engine/core/EngineFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(DialogReplic, "DialogReplic")
    .Base("Engine.Behaviour")
    .Op("Open", &DialogReplic::Open)
    .Op("Close", &DialogReplic::Close);

void DialogReplic::Fields(Engine::FieldVisitor& f) {
    f("DialogText", DialogText);
    f("backgroundBlack", backgroundBlack);
    f("canvas", canvas);
}

void DialogReplic::Open() {
    if (isOpen_) return;
    isOpen_ = true;
}

void DialogReplic::Close() {
    if (!isOpen_) return;
    isOpen_ = false;
}

void DialogReplic::ForceClose() { isOpen_ = false; }

Engine::Routine DialogReplic::WaitUpdateImage(Engine::Image* image) {
    Engine::Ref<Engine::Image> held(image);
    if (!held) co_return;
    held->set_enabled(false);
    co_await Engine::WaitForNextFrame{};
    if (held) held->set_enabled(true);
}

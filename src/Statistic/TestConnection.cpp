/*
 * Shows the names of held statistic events in a Text component and refreshes it on network and
 * queue events. Start finds the label and subscribes three handlers; OnDestroy removes the same
 * three, so no event calls into a destroyed component.
 */
#include "Statistic/TestConnection.h"

#include "PluginsRoot/Network/NetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace GameCore::Analytics {

ENGINE_REGISTER(TestConnection, "GameCore.Analytics.TestConnection").Base("Engine.Behaviour");

using PluginsRoot::Network::NetSystem;

void TestConnection::Fields(Engine::FieldVisitor& f) { Behaviour::Fields(f); }

void TestConnection::Start() {
    text_.Reset(GetComponent<Engine::Text>());
    NetSystem::OnFailedSendRequest.Subscribe(Action<>(this, &TestConnection::Refresh));
    NetSystem::onConnectionRestored.Subscribe(Action<>(this, &TestConnection::Refresh));
    Statistic::TestQUEUESTATISTIC.Subscribe(Action<const Statistic::Queue&>(this, &TestConnection::OnQueue));
    subscribed_ = true;
    Refresh();
}

void TestConnection::OnDestroy() {
    // Without a completed Start there is nothing to remove.
    if (!subscribed_) return;
    NetSystem::OnFailedSendRequest.UnSubscribe(Action<>(this, &TestConnection::Refresh));
    NetSystem::onConnectionRestored.UnSubscribe(Action<>(this, &TestConnection::Refresh));
    Statistic::TestQUEUESTATISTIC.UnSubscribe(Action<const Statistic::Queue&>(this, &TestConnection::OnQueue));
    subscribed_ = false;
}

void TestConnection::OnQueue(const Statistic::Queue& queue) {
    // A copy is kept because the network events also lead to Refresh but bring no queue with them.
    queue_ = queue;
    Refresh();
}

void TestConnection::Refresh() {
    // Without a Text component the handlers still run but show nothing.
    if (!text_) return;
    std::string text = text_->text();
    for (const auto& e : queue_) text += "\n" + e.Name;
    text_->set_text(text);
}

}  // namespace GameCore::Analytics

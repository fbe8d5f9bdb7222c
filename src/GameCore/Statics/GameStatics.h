#pragma once
// Every static of the game (events, singletons' handles, flags, process-wide tables) returned to
// its first state in one place. A class with private statics names GameStatics its friend.
// The engine's StaticResets runs Reset before each test.
namespace GameCore {

struct GameStatics {
    static void Reset();
};

}  // namespace GameCore

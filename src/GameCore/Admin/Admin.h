#pragma once
// The developer switches: the developer tools shown, and the bot's sight tests drawn.
namespace GameCore {

class Admin {
public:
    Admin() = delete;
    static inline bool IsAdmin = false;
    static inline bool ShowBotRaycasts = false;
};

}  // namespace GameCore

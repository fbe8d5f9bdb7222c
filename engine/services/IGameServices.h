#pragma once
// Sign-in to the platform's game services.
#include <functional>
#include <string>

namespace Engine {

enum class SignInStatus { Success, Canceled, NetworkError, InternalError };

class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual void Activate() = 0;
    // silent: the non-interactive sign-in.
    virtual void SignIn(bool silent, std::function<void(SignInStatus)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's id; empty when signed out.
    virtual std::string LocalUserId() const = 0;
};

const char* ToString(SignInStatus status);

}  // namespace Engine

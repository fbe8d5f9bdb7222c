/*
 * Names sign-in results as static text, with "Unknown" for a value that matches no enumerator.
 */
#include "engine/services/IGameServices.h"

namespace Engine {

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::NetworkError: return "NetworkError";
        case SignInStatus::InternalError: return "InternalError";
    }
    return "Unknown";
}

}  // namespace Engine

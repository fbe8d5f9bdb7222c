/*
 * Holds the configured application version, "-2" until one is authored.
 */
#pragma once
#include <string>

#include "engine/formats/FieldVisitor.h"

namespace MorvekKit {

struct VersionConfig {
    std::string ApplicationVersion = "-2";
    void Fields(Engine::FieldVisitor& f) { f("ApplicationVersion", ApplicationVersion); }
};

}  // namespace MorvekKit

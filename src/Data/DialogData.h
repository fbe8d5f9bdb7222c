#pragma once
#include <string>
#include <vector>

#include "Data/DialogInfo.h"

namespace GameCore::Data {

// A dialog: its lines in order.
class DialogData {
public:
    std::string Id;
    std::vector<DialogInfo> DialogInfos;
    bool isFreeze = false;  // not read

    void Fields(Engine::FieldVisitor& f) {
        f("Id", Id);
        f("DialogInfos", DialogInfos);
        f("isFreeze", isFreeze);
    }
};

}  // namespace GameCore::Data

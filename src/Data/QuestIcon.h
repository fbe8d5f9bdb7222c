/*
 * Numbers the quest pictures that QuestConfig refers to.
 */
#pragma once

namespace GameCore::Data {

// The pictures of the quests.
enum class QuestIcon {
    // Also the default of QuestConfig::questIcon, so a quest with no icon set has this one.
    boltcutter = 0,
    casket = 1,
    chain = 2,
    closedBolt = 3,
    closedPadlock = 4,
    dangerZone = 5,
    digitalBlock = 6,
    food = 7,
    hole = 8,
    inkwell = 9,
    latticeDoor = 10,
    mount = 11,
    redLazers = 12,
    ruinedRoom = 13,
    secretCabinet = 14,
    sleepingBed = 15,
    // The capital is needed because switch is a C++ keyword.
    Switch = 16,
    trophyShield = 17,
    tv = 18,
    valvedTube = 19,
    ventilationGate = 20,
    wallGrate = 21,
    wallHole = 22,
    waterPath = 23,
    woodenBeam = 24,
    secretPicture = 25,
};

}  // namespace GameCore::Data

/*
 * Names the events by which ExpTable finds a row's share of the match experience.
 */
#pragma once

namespace GameCore::Data {

// The scripted house events that give experience.
enum class GameEventType {
    // Also the default of GameEventExp::EventType, so a row with no event set counts for this one.
    // ExpTable logs events by these numbers.
    OpenedKitchen = 0,
    OpenedGrate = 1,
    OnTV = 2,
    OpenedVentilation_starterRoom = 3,
    FindRemote = 4,
    OffAlarm = 5,
    OpenedBadroom = 6,
    OpenedCabinet = 7,
    OpenedRedRoom = 8,
    FindMount = 9,
    ToreOffBoards = 10,
    DroppedBeam = 11,
    DivedUnderWater = 12,
    OpenedValve = 13,
    FindKeyBook = 14,
    OpenedSecretDoor = 15,
    FoundHoleInChimney = 16,
    DropBallHoleInChimney = 17,
    PutTheScarecrowOnPodium = 18,
    OpenedSecretPicture = 19,
    FinalDoor_TookOffTheChain = 20,
    FinalDoor_RemovedLockTheBolt = 21,
    FinalDoor_OpenedDoor = 22,
    FindKeyDeadbolt = 23,
    OpenBedroomRuined = 24,
};

}  // namespace GameCore::Data

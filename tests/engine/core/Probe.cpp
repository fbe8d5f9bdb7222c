/*
 * Makes the probe and three of its methods reachable by name from scene text.
 */
#include "Probe.h"

ENGINE_REGISTER(Probes::Probe, "Tests.Probe")
    .Op("Poke", &Probes::Probe::Poke)
    .Op("Add", &Probes::Probe::Add)
    .Op("SetLabel", &Probes::Probe::SetLabel);

/*
 * Reads and writes a timeline through nested Fields calls: the asset visits its tracks, a track
 * its clips, a clip its behaviour. On reading, a track looks up its type first, because its clips
 * need that entry to settle their own type before a behaviour can be created. Problems go to the
 * visitor as errors, and FromJson answers null when the read fails.
 */
#include "engine/timeline/TimelineAsset.h"

#include <cmath>

#include "engine/animation/EnumText.h"
#include "engine/animation/JsonAsset.h"
#include "engine/timeline/TrackRegistry.h"

namespace Engine {

namespace {
constexpr EnumEntry<ActivationPostPlayback> kPostPlayback[] = {{ActivationPostPlayback::Active, "Active"},
                                                               {ActivationPostPlayback::Inactive, "Inactive"},
                                                               {ActivationPostPlayback::Revert, "Revert"},
                                                               {ActivationPostPlayback::LeaveAsIs, "LeaveAsIs"}};
}  // namespace

void TimelineClip::Fields(FieldVisitor& f, const TrackTypeInfo* track, const std::string& trackType) {
    f("start", start);
    f("duration", duration);
    f("type", type);
    f("displayName", displayName);
    if (f.IsReading()) {
        // NaN and infinity fail isfinite. Reading goes on after this error, so a bad type in the
        // same clip is reported too.
        if (!std::isfinite(start) || start < 0 || !std::isfinite(duration) || duration < 0)
            f.Error("start", "a clip's start and duration must be finite and not negative");
        // The default must be filled in before the checks below: a clip without a type on an
        // "Activation" track becomes "Activation" here and then passes the allowed list.
        if (type.empty() && track) type = track->defaultClipType;
        if (type.empty()) {
            f.Error("type", "the clip names no clip type and track type '" + trackType + "' has no default");
            return;
        }
        // With an unknown track type, track is null and this check is skipped; a clip that names
        // its own type is still created.
        if (track && !track->clipTypes.empty()) {
            bool allowed = false;
            for (auto& t : track->clipTypes) allowed = allowed || t == type;
            if (!allowed) {
                f.Error("type", "a '" + trackType + "' track does not carry '" + type + "' clips");
                return;
            }
        }
        behaviour = ClassFactory<PlayableBehaviour>::Create(type);
        if (!behaviour) {
            f.Error("type", "unknown clip type '" + type + "'");
            return;
        }
    }
    // The type decides which fields exist, so on reading the behaviour has to be created first. A
    // clip without one visits no record.
    if (behaviour && f.BeginRecord("fields")) {
        behaviour->Fields(f);
        f.EndRecord();
    }
}

void TrackAsset::Fields(FieldVisitor& f) {
    f("name", name);
    f("type", type);
    f("muted", muted);
    VisitEnumText(f, "postPlaybackState", postPlaybackState, EnumNames<ActivationPostPlayback>(kPostPlayback));
    if (f.IsReading()) {
        info = TrackRegistry::Find(type);
        if (!info) f.Error("type", "unknown track type '" + type + "'");
    }
    size_t count = clips.size();
    if (!f.BeginList("clips", count)) return;
    if (f.IsReading()) {
        // Clearing first gives every clip default values, so nothing from an earlier read survives
        // in a field the text leaves out.
        clips.clear();
        clips.resize(count);
    }
    for (auto& c : clips)
        if (f.BeginRecord(nullptr)) {
            c.Fields(f, info, type);
            f.EndRecord();
        }
    f.EndList();
}

void TimelineAsset::Fields(FieldVisitor& f) {
    f("duration", authoredDuration);
    f("tracks", tracks);
    if (f.IsReading() && (!std::isfinite(authoredDuration) || authoredDuration < 0))
        f.Error("duration", "must be finite and not negative");
}

// A positive authored duration wins even over clips that run longer. With 0, clips at 0+4 and 5+1
// give 6, and no clips give 0.
double TimelineAsset::duration() const {
    if (authoredDuration > 0) return authoredDuration;
    double end = 0;
    for (auto& t : tracks)
        for (auto& c : t.clips) end = std::max(end, c.end());
    return end;
}

const TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
    for (auto& t : tracks)
        if (t.name == name) return &t;
    return nullptr;
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(std::string_view text, const std::string& source,
                                                       std::string* error) {
    auto a = std::make_shared<TimelineAsset>();
    a->set_path(source);
    a->set_name(source);
    if (!ReadJsonAsset(text, source, *a, error)) return nullptr;
    return a;
}

}  // namespace Engine

/*
 * Plays a recorded game again and compares the outcome with the one stored in its file. run()
 * turns away a wrong argument count, an unusable file or an unfinished game before a session
 * exists, so standard output carries either one whole report or nothing. Otherwise the session
 * runs first and its result is taken afterwards, and the same verdict goes into the JSON and the
 * exit code.
 */
#include "ReplayCommand.h"

#include <iostream>

#include "JsonWriter.h"
#include "play/ReplaySession.h"
#include "records/ReplayFile.h"

namespace {

// Shared by the recorded and the replayed result, so both objects carry the same keys and can be
// compared field by field.
void writeResult(JsonWriter& json, const char* name, const ReplayData::Result& result)
{
    json.key(name);
    json.beginObject();
    json.key("points");
    json.integer(result.score);
    json.key("lines");
    json.integer(result.lines);
    json.key("rank");
    json.string(result.rank);
    json.key("evaluation");
    json.decimal(result.evaluation);
    json.endObject();
}

void writeReport(const std::string& file, const ReplayData& replay, const ReplaySession& session,
                 const ReplayData::Result& replayed, bool verified)
{
    JsonWriter json(std::cout, JsonWriter::Layout::OneLine);
    json.beginObject();
    json.key("file");
    json.string(file);
    json.key("programVersion");
    json.string(replay.programVersion);
    json.key("mode");
    json.string(gameModeName(replay.condition.gameMode));
    json.key("difficulty");
    json.string(gameDifficultyName(replay.condition.difficulty));
    json.key("player");
    // A Person replay prints "person"; any other value is printed as a number, so 2 gives "ai 2".
    json.string(replay.player == ReplayData::Person ? "person" : "ai " + std::to_string(replay.player));
    json.key("seeds");
    json.beginArray();
    for (const ReplayData::Segment& segment : replay.segments) {
        json.integer(segment.seed);
    }
    json.endArray();
    json.key("resumes");
    // Each segment after the first counts as a resume: three segments give 2. The cast comes
    // before the subtraction, so an empty list would give -1 and not a huge unsigned number.
    json.integer(static_cast<std::int64_t>(replay.segments.size()) - 1);
    json.key("frames");
    json.integer(session.frames());
    writeResult(json, "recorded", replay.result);
    writeResult(json, "replayed", replayed);
    json.key("ended");
    json.boolean(session.ended());
    json.key("consistent");
    json.boolean(session.consistent());
    json.key("verified");
    json.boolean(verified);
    json.endObject();
}

} // namespace

const char* ReplayCommand::usage()
{
    return "replay FILE              play a replay again headless and check its result; JSON\n"
           "                           (exit 0 verified, 1 another result, 2 not a replay)";
}

int ReplayCommand::run(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::cerr << "usage: quillamo-sim " << usage() << '\n';
        return 2;
    }
    const std::string& file = args[0];
    ReplayData replay;
    std::string why;
    // The order matters: check() looks at the replay only once Load() has succeeded, and whichever
    // refuses leaves its reason for the message below.
    if (!ReplayFile::Load(file, replay, why) || !ReplaySession::check(replay, why)) {
        std::cerr << "quillamo-sim replay: " << file << " is refused: " << why << '\n';
        return 2;
    }
    if (!replay.finished) {
        std::cerr << "quillamo-sim replay: " << file << " is refused: the game in it has not ended\n";
        return 2;
    }
    ReplaySession session(replay);
    session.run();
    const ReplayData::Result replayed = session.result();
    // An equal result is not enough. The frame reached must also match the session's count:
    // frame() at 4990 against frames() of 5000 gives false, even with the same score.
    const bool verified = session.ended() && session.consistent() && session.frame() == session.frames()
                       && replay.result == replayed;
    // Written for a mismatch too, so exit code 1 still comes with both results.
    writeReport(file, replay, session, replayed, verified);
    return verified ? 0 : 1;
}

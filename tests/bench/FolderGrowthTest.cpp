/*
 * Tests the judgement of how a folder grows over 24 hourly measurements. The first test writes a
 * real log through RecordSink and measures the folder, while the others make up the sizes. Each
 * hands its moments, oldest first, to JudgeFolderGrowth and looks at single figures besides the
 * verdict of AllHold, so that a failure is known to come from the expected cause.
 */
#include "tools/bench/FolderGrowth.h"
#include "engine/TemporaryFolder.h"
#include "engine/records/Format.h"
#include "tools/bench/Benchmark.h"

#include <gmock/gmock.h>

namespace Kel {

namespace {

constexpr int HOURS = 24;

// Without a name it gives the file's whole entry, as second_half_growth_bytes has one figure for
// each file; log_bounds has several, picked by name.
const Json& Figure(const Json& _judged, std::string_view _group, std::string_view _file, std::string_view _name = {})
{
    const Json& file = _judged[_group][_file];
    return _name.empty() ? file : file[_name];
}

TEST(FolderGrowthTest, ALogThatRotatesStaysWithinItsBoundThoughItsSecondHalfGrows)
{
    // As the soak's save folder: the log passes its cap a little before the middle hour, and has nearly filled its
    // file again by the last, while the database stays as it is.
    constexpr size_t RECORD_BYTES = 100;
    constexpr size_t BYTES_PER_HOUR = 85'000;
    TemporaryFolder home;
    home.Write("device.sqlite", std::string(40'000, 'd'));
    home.Write("device.sqlite-wal", std::string(8'000, 'w'));
    RecordSink sink(home / "collector.log");
    std::vector<FolderSizes> moments;
    for (int hour = 1; hour <= HOURS; ++hour) {
        for (size_t bytes = 0; bytes < BYTES_PER_HOUR; bytes += RECORD_BYTES)
            sink.Write(std::string(RECORD_BYTES - 1, 'r'));
        moments.push_back(MeasureFolder(home.path));
    }
    // Index 0 is the first hour, so this is the thirteenth.
    const FolderSizes& middle = moments.at(HOURS / 2);
    // These two make sure of the case itself: the log has rotated by the middle, and its current
    // file then grows more than eightfold, which would look like unbounded growth if sizes alone
    // were compared.
    ASSERT_TRUE(middle.contains("collector.log.1"));
    ASSERT_GT(moments.back().at("collector.log"), 8 * middle.at("collector.log"));

    const Json judged = JudgeFolderGrowth(moments);
    EXPECT_TRUE(AllHold(judged)) << judged.ToString();
    EXPECT_EQ(Figure(judged, "log_bounds", "collector.log", "older_files")["value"].AsDouble(), 1);
    EXPECT_TRUE(Figure(judged, "second_half_growth_bytes", "device.sqlite")["holds"].AsBool());
}

enum class eSink : uint8_t { neverRotates, keepsEveryOlderFile, appendsToTheOlderFile };

/// A log written by a faulty sink, an hour at a time, beside a database that keeps its size.
std::vector<FolderSizes> PlayFaultySink(eSink _sink, const LogBound& _bound)
{
    constexpr uintmax_t RECORD_BYTES = 10;
    // With a bound of 1000 bytes this is 200 an hour, or 20 records, and 4800 over the day, enough
    // to pass the bound several times.
    const uintmax_t bytesPerHour = _bound.maxFileBytes / 5;
    // The current file comes first, then the older ones from the newest to the oldest.
    std::vector<uintmax_t> files{0};
    std::vector<FolderSizes> moments;
    for (int hour = 1; hour <= HOURS; ++hour) {
        for (uintmax_t bytes = 0; bytes < bytesPerHour; bytes += RECORD_BYTES) {
            // At 990 bytes one more record would reach 1000. A sink that never rotates does
            // nothing here and ends at 4800 bytes; one that keeps every file ends with four older
            // ones.
            if (files[0] + RECORD_BYTES >= _bound.maxFileBytes) {
                if (_sink == eSink::keepsEveryOlderFile)
                    files.insert(files.begin(), 0);
                if (_sink == eSink::appendsToTheOlderFile) {
                    files.resize(2);
                    // Empties the current file into the older one, which holds 4 times 990, or
                    // 3960 bytes, at the end.
                    files[1] += std::exchange(files[0], 0);
                }
            }
            files[0] += RECORD_BYTES;
        }
        FolderSizes& moment = moments.emplace_back(FolderSizes{{"device.sqlite", 4096}});
        for (size_t older = 0; older < files.size(); ++older)
            moment[older == 0 ? "analytics.log" : Format("analytics.log.{0}", older)] = files[older];
    }
    return moments;
}

TEST(FolderGrowthTest, ALogOrItsOlderFilesGrowingWithoutBoundFailsWhateverTheRotationShows)
{
    const LogBound bound{1000, 1};
    struct Case {
        eSink sink;
        std::string_view failing;
    };
    // Each sink breaks the bound in its own way, and the named figure must be the one that shows
    // it.
    for (const auto& [sink, failing] :
         {Case{eSink::neverRotates, "largest_file_bytes"}, Case{eSink::keepsEveryOlderFile, "older_files"},
          Case{eSink::appendsToTheOlderFile, "largest_file_bytes"}}) {
        const Json judged = JudgeFolderGrowth(PlayFaultySink(sink, bound), bound);
        EXPECT_FALSE(AllHold(judged)) << failing;
        EXPECT_FALSE(Figure(judged, "log_bounds", "analytics.log", failing)["holds"].AsBool()) << judged.ToString();
        // The log's fault must not spread to the database beside it.
        EXPECT_TRUE(Figure(judged, "second_half_growth_bytes", "device.sqlite")["holds"].AsBool());
    }
}

TEST(FolderGrowthTest, ADatabaseThatKeepsGrowingFailsWithItsJournalCounted)
{
    std::vector<FolderSizes> moments;
    // Only the journal grows, from 260,000 bytes in the thirteenth hour to 480,000 in the last.
    for (int hour = 1; hour <= HOURS; ++hour)
        moments.push_back({{"backend.sqlite", 1 << 20}, {"backend.sqlite-wal", uintmax_t(hour) * 20'000}});
    const Json judged = JudgeFolderGrowth(moments);
    EXPECT_FALSE(AllHold(judged));
    // From the thirteenth hour to the last.
    EXPECT_EQ(Figure(judged, "second_half_growth_bytes", "backend.sqlite")["value"].AsDouble(), 11 * 20'000);
    // The journal is counted with its database and has no entry of its own.
    EXPECT_FALSE(judged["second_half_growth_bytes"].Has("backend.sqlite-wal"));
}

} // namespace

} // namespace Kel

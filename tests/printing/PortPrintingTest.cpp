// The port route: the report copied byte for byte to the printer port after its
// form-feed line, and the names of the numbered copies of a batch.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include <fstream>
#include <future>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "output/printing/BatchFiles.h"
#include "output/printing/PortPrinting.h"
#include "support/TempFolder.h"

namespace zelj::testing {
namespace {

using ::testing::HasSubstr;

const std::string kReport = "\r\n  NAME: A\r\n\f\r\n  NAME: A  -2-\r\n";
const std::atomic<bool> kGoOn = false;

TEST(PrintToPort, AppendsTheFormFeedLineAndSendsTheWholeReport) {
    TempFolder folder;
    WriteBytes(folder / "REPORT.PRN", kReport);
    WriteBytes(folder / "lp0", "");  // the device exists before anything is sent
    std::string report = kReport;

    ASSERT_TRUE(PrintToPort(report, folder / "REPORT.PRN", folder / "lp0", kGoOn));
    EXPECT_EQ(report, kReport + "\f\r\n");
    EXPECT_EQ(ReadBytes(folder / "REPORT.PRN"), kReport + "\f\r\n");
    EXPECT_EQ(ReadBytes(folder / "lp0"), kReport + "\f\r\n");

    // Each print adds one more line: the same report printed twice.
    ASSERT_TRUE(PrintToPort(report, folder / "REPORT.PRN", folder / "lp0", kGoOn));
    EXPECT_EQ(ReadBytes(folder / "lp0"), kReport + "\f\r\n\f\r\n");
    EXPECT_EQ(ReadBytes(folder / "REPORT.PRN"), kReport + "\f\r\n\f\r\n");
}

TEST(PrintToPort, WritesIntoADeviceThatReadsAsAStream) {
    TempFolder folder;
    const auto fifo = folder / "port";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto received = std::async(std::launch::async, [&] {
        std::ifstream in(fifo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    });
    std::string report = kReport;
    ASSERT_TRUE(PrintToPort(report, folder / "REPORT.PRN", fifo, kGoOn));
    EXPECT_EQ(received.get(), kReport + "\f\r\n");
}

TEST(PrintToPort, AMissingPortIsAnErrorThatNamesItAndChangesNothing) {
    TempFolder folder;
    WriteBytes(folder / "REPORT.PRN", kReport);
    std::string report = kReport;
    const auto result = PrintToPort(report, folder / "REPORT.PRN", folder / "usb" / "lp0", kGoOn);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error().message, HasSubstr((folder / "usb" / "lp0").string()));
    EXPECT_EQ(report, kReport);
    EXPECT_EQ(ReadBytes(folder / "REPORT.PRN"), kReport);
    EXPECT_FALSE(std::filesystem::exists(folder / "usb"));
}

// A FIFO nobody reads from fills up, and a FIFO nobody has opened has no reader: the
// job waits in both, and stops when cancelled.
TEST(PrintToPort, ACancelStopsAJobThatWaitsOnThePort) {
    TempFolder folder;
    const auto fifo = folder / "port";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> cancelled = false;
    std::string report = kReport;
    auto job = std::async(std::launch::async, [&] {
        return PrintToPort(report, folder / "REPORT.PRN", fifo, cancelled);
    });
    EXPECT_EQ(job.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    cancelled = true;
    ASSERT_EQ(job.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    const Status stopped = job.get();
    ASSERT_FALSE(stopped);
    EXPECT_THAT(stopped.error().message, HasSubstr("cancelled"));
    EXPECT_EQ(report, kReport) << "nothing was sent";

    // A reader that never reads: the pipe fills and the job waits on it.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    cancelled = false;
    report = std::string(1 << 20, 'x');
    job = std::async(std::launch::async,
                     [&] { return PrintToPort(report, folder / "REPORT.PRN", fifo, cancelled); });
    EXPECT_EQ(job.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    cancelled = true;
    ASSERT_EQ(job.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_FALSE(job.get());
    ::close(reader);
}

TEST(BatchFiles, CopiesAreNumberedWithoutExtension) {
    TempFolder folder;
    EXPECT_EQ(BatchCopyPath(folder.path(), 12), folder / "temp12");
}

}  // namespace
}  // namespace zelj::testing

// The client file as outside input: what is in its place and how large it is.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "StoreFixtures.h"
#include "store/ClientFile.h"
#include "support/TempFolder.h"

namespace zelj {
namespace {

using testing::SampleRecord;
using testing::TempFolder;
using testing::WriteBytes;

// Opening a FIFO for reading blocks until some writer opens it, so the load must refuse it by its
// kind, not try to read it.
TEST(ClientFileInput, AFifoOrFolderInPlaceOfTheFileIsAClearErrorNotAHang) {
    TempFolder drive;
    ASSERT_EQ(::mkfifo((drive / "DATA401.ZEL").c_str(), 0600), 0);
    ClientData data;
    const auto loaded = LoadAll(data, drive.path());
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().message.find("DATA401.ZEL\": not a regular file"), std::string::npos)
        << loaded.error().message;
    // The failed load leaves the table empty.
    EXPECT_EQ(data.ClientCount, 0);

    TempFolder other;
    // Lower-case names are also looked for, so a folder under that name must be refused as well.
    std::filesystem::create_directory(other / "data401.zel");
    EXPECT_FALSE(ReadClientFile(other.path()));
}

TEST(ClientFileInput, AHugeSparseFileIsCountedWithoutBeingRead) {
    TempFolder drive;
    WriteBytes(drive / "DATA401.ZEL", std::string(SampleRecord("FIRST").Raw()));
    const off_t size = 3LL << 30;  // 3 GB, nearly all of it a hole
    ASSERT_EQ(::truncate((drive / "DATA401.ZEL").c_str(), size), 0);
    ClientData data;
    const auto loaded = LoadAll(data, drive.path());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(data.ClientCount, 51);
    // Records are counted from the length alone: (3 × 2^30 + 160) / 321 = 10034970, while only the
    // first bytes fill the 51 slots.
    EXPECT_EQ(loaded.value().recordsOnDisk, static_cast<int>((size + 160) / 321));
    EXPECT_EQ(data.ClientTable[1].Get(Field::ClientName).substr(0, 5), "FIRST");
}

}  // namespace
}  // namespace zelj

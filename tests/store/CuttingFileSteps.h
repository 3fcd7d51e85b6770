#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSteps.h"
#include "support/TempFolder.h"

namespace zelj::testing {

// What a power cut takes with it besides the steps never taken.
struct PowerCutLoss {
    // Bytes written but not flushed: kept as written, torn (the file cut to half its
    // length), or lost (the file as it was at its last flush, or empty).
    enum class Unflushed { Kept, Torn, Lost } unflushed = Unflushed::Kept;
    // A rename not followed by a flush of its folder is undone.
    bool renamesLost = false;
};

// The system's own file steps until a given number have been taken; the power goes
// before the next one, which fails like every later step. PowerCut then does to the
// files what the cut may do to what was not yet on the device. With `staysOn` the steps
// only fail, as on a stick that stops taking writes, and clearing up still works.
class CuttingFileSteps : public FileSteps {
 public:
    explicit CuttingFileSteps(int stepsBeforeCut, bool staysOn = false)
        : stepsLeft_(stepsBeforeCut), staysOn_(staysOn) {}

    Outcome<FileSnapshot> Read(const std::filesystem::path& file, std::uint64_t maxBytes) override {
        if (!Step()) {
            return Dark();
        }
        return system_.Read(file, maxBytes);
    }

    Outcome<NewFile> CreateBeside(const std::filesystem::path& target) override {
        if (!Step()) {
            return Dark();
        }
        auto created = system_.CreateBeside(target);
        if (created) {
            unflushed_[created.value().path] = "";
        }
        return created;
    }

    Status SetMode(const std::filesystem::path& file, unsigned mode, unsigned owner,
                   unsigned group) override {
        if (!Step()) {
            return Dark();
        }
        return system_.SetMode(file, mode, owner, group);
    }

    Status Write(const std::filesystem::path& file, std::string_view bytes) override {
        if (!Step()) {
            return Dark();
        }
        if (!unflushed_.contains(file)) {
            unflushed_[file] = ReadBytes(file);
        }
        return system_.Write(file, bytes);
    }

    Status Flush(const std::filesystem::path& file) override {
        if (!Step()) {
            return Dark();
        }
        auto flushed = system_.Flush(file);
        if (flushed) {
            unflushed_.erase(file);
        }
        return flushed;
    }

    Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!Step()) {
            return Dark();
        }
        std::optional<std::string> replaced;
        if (std::filesystem::exists(to)) {
            replaced = ReadBytes(to);
        }
        auto renamed = system_.Rename(from, to);
        if (renamed) {
            renames_.push_back({from, to, replaced});
            if (auto node = unflushed_.extract(from)) {
                node.key() = to;
                unflushed_.insert(std::move(node));
            }
        }
        return renamed;
    }

    Status FlushFolder(const std::filesystem::path& folder) override {
        if (!Step()) {
            return Dark();
        }
        auto flushed = system_.FlushFolder(folder);
        if (flushed) {
            renames_.clear();
        }
        return flushed;
    }

    void Remove(const std::filesystem::path& file) override {
        if (staysOn_ || stepsLeft_ >= 0) {  // nothing runs on a dark machine
            system_.Remove(file);
        }
    }

    bool WasCut() const { return stepsLeft_ < 0; }

    void PowerCut(PowerCutLoss loss) {
        if (loss.renamesLost) {
            for (auto it = renames_.rbegin(); it != renames_.rend(); ++it) {
                std::filesystem::rename(it->to, it->from);
                if (it->replaced) {
                    WriteBytes(it->to, *it->replaced);
                }
                if (auto node = unflushed_.extract(it->to)) {
                    node.key() = it->from;
                    unflushed_.insert(std::move(node));
                }
            }
        }
        for (const auto& [file, atLastFlush] : unflushed_) {
            if (!std::filesystem::exists(file)) {
                continue;
            }
            switch (loss.unflushed) {
                case PowerCutLoss::Unflushed::Kept:
                    break;
                case PowerCutLoss::Unflushed::Torn:
                    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                    break;
                case PowerCutLoss::Unflushed::Lost:
                    WriteBytes(file, atLastFlush);
                    break;
            }
        }
    }

 private:
    struct DoneRename {
        std::filesystem::path from;
        std::filesystem::path to;
        std::optional<std::string> replaced;  // what `to` held before
    };

    bool Step() { return stepsLeft_-- > 0; }
    static FileError Dark() { return {FileErrorKind::Other, "the power went"}; }

    FileSteps& system_ = NamedFileSteps();
    int stepsLeft_;
    bool staysOn_;
    std::map<std::filesystem::path, std::string> unflushed_;  // file -> content at last flush
    std::vector<DoneRename> renames_;
};

}  // namespace zelj::testing

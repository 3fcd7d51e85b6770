/*
 * Picks the program folder: --home as given, without checking it, else the default place, seeded
 * from the shipped data when there is some. Only a failed seeding throws.
 */
#include "ProgramHome.h"

#include <ostream>
#include <stdexcept>

#include "settings/ProgramFolder.h"

namespace zelj::cli {

std::filesystem::path ProgramHome(const Arguments& args, std::ostream& err) {
    if (const auto home = args.Optional("home")) {
        return *home;
    }
    const auto place = FindDefaultProgramFolder(RunningExecutableFolder(), UserDataHome());
    if (!place.shipped) {
        return place.folder;
    }
    const auto seeded = SeedProgramFolder(*place.shipped, place.folder);
    if (!seeded) {
        throw std::runtime_error("cannot prepare the program folder " + place.folder.string() +
                                 ": " + seeded.error().message);
    }
    // Newer shipped files are a notice only; the folder is still used.
    if (!seeded.value().newerShipped.empty()) {
        err << "zelj-cli: " << NewerShippedNotice(seeded.value(), *place.shipped, place.folder)
            << "\n";
    }
    return place.folder;
}

}  // namespace zelj::cli

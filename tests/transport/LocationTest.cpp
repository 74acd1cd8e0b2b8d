#include "transport/Location.h"

#include <gtest/gtest.h>

namespace {

struct Parsed {
    const char* text;
    Scheme scheme;
    const char* user;
    const char* host;
    std::optional<int> port;
    PathBase base;
    const char* path;
    FolderRole role;
};

void PrintTo(const Parsed& row, std::ostream* out)
{
    *out << row.text;
}

struct Refused {
    const char* name;
    std::string text;
    const char* says;  // a part of the message
};

void PrintTo(const Refused& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace

class LocationParsing : public testing::TestWithParam<Parsed> { };

TEST_P(LocationParsing, ReadsEveryPart)
{
    const Parsed& row = GetParam();
    const LocationParse parse = ParseLocation(row.text);
    ASSERT_TRUE(parse.location) << parse.error;
    const Location& location = *parse.location;
    EXPECT_EQ(location.scheme, row.scheme);
    EXPECT_EQ(location.user, row.user);
    EXPECT_EQ(location.host, row.host);
    EXPECT_EQ(location.port, row.port);
    EXPECT_EQ(location.base, row.base);
    EXPECT_EQ(location.path, row.path);
    EXPECT_EQ(location.Role(), row.role);
}

INSTANTIATE_TEST_SUITE_P(Rows, LocationParsing,
    testing::Values(Parsed{"sftp://bfv/srv/bfv", Scheme::Sftp, "", "bfv", std::nullopt,
                        PathBase::Absolute, "/srv/bfv", FolderRole::InstallFolder},
        Parsed{"sftp://game%20admin@example.org:2222/~/BF%20Vietnam/", Scheme::Sftp, "game admin",
            "example.org", 2222, PathBase::Home, "BF Vietnam", FolderRole::InstallFolder},
        Parsed{"ftps://ops@[::1]:990//srv//bfv/./mods/BFVietnam/SAVE/gamemodesettings",
            Scheme::Ftps, "ops", "::1", 990, PathBase::Absolute,
            "/srv/bfv/mods/BFVietnam/SAVE/gamemodesettings", FolderRole::SettingsFolder},
        Parsed{"ftp://10.0.0.7/~", Scheme::Ftp, "", "10.0.0.7", std::nullopt, PathBase::Home, "",
            FolderRole::InstallFolder},
        // Only the last four components count: this is an install folder that happens to hold the
        // words.
        Parsed{"sftp://h/Mods/bfvietnam/save/GameModeSettings/old", Scheme::Sftp, "", "h",
            std::nullopt, PathBase::Absolute, "/Mods/bfvietnam/save/GameModeSettings/old",
            FolderRole::InstallFolder},
        Parsed{"~/servers/bfv", Scheme::LocalFolder, "", "", std::nullopt, PathBase::Home,
            "servers/bfv", FolderRole::InstallFolder},
        Parsed{"/srv/bfv/Mods/bfvietnam/save/GameModeSettings/", Scheme::LocalFolder, "", "",
            std::nullopt, PathBase::Absolute, "/srv/bfv/Mods/bfvietnam/save/GameModeSettings",
            FolderRole::SettingsFolder}));

class LocationRefusal : public testing::TestWithParam<Refused> { };

TEST_P(LocationRefusal, SaysWhatIsWrong)
{
    const Refused& row = GetParam();
    const LocationParse parse = ParseLocation(row.text);
    EXPECT_FALSE(parse.location);
    EXPECT_TRUE(parse.error.starts_with("Cannot use the location \"" + row.text + "\": "))
        << parse.error;
    EXPECT_NE(parse.error.find(row.says), std::string::npos) << parse.error;
}

INSTANTIATE_TEST_SUITE_P(Rows, LocationRefusal,
    testing::Values(Refused{"UnknownScheme", "ssh://host/srv", "\"ssh\""},
        Refused{"NoHost", "sftp:///srv/bfv", "name is missing"},
        Refused{"PortTooLarge", "sftp://host:65536/srv", "\"65536\""},
        Refused{"PortNotANumber", "ftp://host:ftp/srv", "\"ftp\""},
        Refused{"EmptyPort", "ftp://host:/srv", "port"},
        Refused{"Query", "sftp://host/srv?x=1", "query"},
        Refused{"Fragment", "sftp://host/srv#top", "fragment"},
        Refused{"LiteralNul", std::string("sftp://host/srv\0x", 17), "NUL"},
        Refused{"EscapedNul", "sftp://host/srv%00x", "NUL"},
        Refused{"BrokenEscape", "sftp://host/srv%2", "%-escape"},
        Refused{"PasswordInUrl", "ftp://me:secret@host/srv", "password"},
        Refused{"HostLikeAnOption", "sftp://-oBatchMode/srv", "\"-\""},
        Refused{"BadHostCharacter", "sftp://ho;st/srv", "\";\""},
        Refused{"NoFolder", "sftp://host", "no folder"},
        Refused{"RelativeLocalFolder", "servers/bfv", "neither absolute"},
        Refused{"Empty", "", "empty"}),
    [](const testing::TestParamInfo<Refused>& row) { return row.param.name; });

TEST(Location, PinMustBeSha256InBase64)
{
    const std::string key = "sha256//" + std::string(43, 'A') + "=";
    EXPECT_EQ(CheckPin(key), "");
    EXPECT_EQ(CheckPin(key + ";" + key), "");
    EXPECT_NE(CheckPin("sha1//" + std::string(43, 'A') + "="), "");
    EXPECT_NE(CheckPin(key.substr(0, key.size() - 2) + "="), "");
    EXPECT_NE(CheckPin(key + ";"), "");
}

// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TResourceExport on the resources of this test program, a module of its own beside libdorvex.so.
#include "rules/dorvex.h"
#include "rules/resource_export/moduleresources.h"
#include "rules/resource_export/resourceexport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr unsigned char kDocument[] = {'{', '\\', 'r', 't', 'f', '1', ' ', 0xe1, 0x00, 'x', '}'};
constexpr unsigned char kImpostor[] = {'t', 'e', 's', 't'};

const resources::Resource kDoc{"RTF", "DOC", kDocument, sizeof kDocument};
const resources::Resource kEmpty{"RTF", "EMPTY", kDocument, 0};
const resources::Resource kNoData{"RTF", "NODATA", nullptr, 10};
// A resource of this module under the name of one of the library's documents.
const resources::Resource kStatnesk{"RTF", "STATNESK", kImpostor, sizeof kImpostor};

void registerTestResources()
{
    static const resources::Resource* const table[] = {&kDoc, &kEmpty, &kNoData, &kStatnesk};
    resources::registerResources(table);
}

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class ResourceExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTestResources();
        std::string pattern = (fs::temp_directory_path() / "resource-export-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_previous = fs::current_path();
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }

    // An exporter whose events record what they were told.
    TResourceExport exporter(const std::string& category, const std::string& name, const std::string& file)
    {
        TResourceExport e;
        e.ResourceCategory = category;
        e.ResourceName = name;
        e.ExportFileName = file;
        e.OnResourceNotFound = [this](TResourceExport& sender) { record("not found", sender); };
        e.OnLoadResourceError = [this](TResourceExport& sender) { record("not loadable", sender); };
        e.OnWriteFileError = [this](TResourceExport& sender) { record("file exists", sender); };
        e.OnSuccess = [this](TResourceExport& sender, int32_t bytes) {
            record("written " + std::to_string(bytes), sender);
        };
        return e;
    }
    void record(const std::string& event, TResourceExport& sender)
    {
        m_events.push_back(event);
        m_senderName = sender.ResourceName;
    }

    fs::path m_folder, m_previous;
    std::vector<std::string> m_events;
    std::string m_senderName;
};

const std::string kDocumentText(reinterpret_cast<const char*>(kDocument), sizeof kDocument);

TEST_F(ResourceExport, ResultsAndEvents)
{
    const struct {
        const char* name;
        const char* category;
        const char* resource;
        bool overwrite;
        const char* existing; // content of the file before, or null
        int32_t result;
        const char* event;
        std::string after; // content of the file after ("" = no file)
    } cases[] = {
        {"written", "rtf", "DOC", false, nullptr, TResourceExport::Written, "written 11", kDocumentText},
        {"type and name ignore case", "Rtf", "doc", false, nullptr, TResourceExport::Written, "written 11",
         kDocumentText},
        {"empty resource writes an empty file", "RTF", "EMPTY", false, nullptr, TResourceExport::Written,
         "written 0", ""},
        {"unknown name", "RTF", "NONE", false, nullptr, TResourceExport::ResourceNotFound, "not found", ""},
        {"empty name", "RTF", "", false, nullptr, TResourceExport::ResourceNotFound, "not found", ""},
        {"other type", "BMP", "DOC", false, nullptr, TResourceExport::ResourceNotFound, "not found", ""},
        {"no data", "RTF", "NODATA", false, nullptr, TResourceExport::ResourceNotLoadable, "not loadable",
         ""},
        {"existing file kept", "RTF", "DOC", false, "old", TResourceExport::FileExists, "file exists", "old"},
        {"existing file kept even when empty", "RTF", "DOC", false, "", TResourceExport::FileExists,
         "file exists", ""},
        {"overwrite replaces", "RTF", "DOC", true, "a much longer old content", TResourceExport::Written,
         "written 11", kDocumentText},
        {"missing resource leaves the file alone", "RTF", "NONE", true, "old",
         TResourceExport::ResourceNotFound, "not found", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("out.rtf");
        m_events.clear();
        if (c.existing)
            write("out.rtf", c.existing);
        TResourceExport e = exporter(c.category, c.resource, "out.rtf");
        e.Overwrite = c.overwrite;
        EXPECT_EQ(e.ExportResource(), c.result);
        EXPECT_EQ(m_events, std::vector<std::string>{c.event});
        EXPECT_EQ(m_senderName, c.resource);
        if (c.existing || c.result == TResourceExport::Written)
            EXPECT_EQ(contents("out.rtf"), c.after);
        else
            EXPECT_FALSE(fs::exists("out.rtf"));
    }
}

TEST_F(ResourceExport, DefaultsAndNoEventsSet)
{
    TResourceExport e;
    EXPECT_TRUE(e.ResourceName.empty());
    EXPECT_TRUE(e.ResourceCategory.empty());
    EXPECT_TRUE(e.ExportFileName.empty());
    EXPECT_FALSE(e.Overwrite);
    EXPECT_EQ(e.ExportResource(), TResourceExport::ResourceNotFound);
    e.ResourceCategory = "rtf";
    e.ResourceName = "NODATA";
    EXPECT_EQ(e.ExportResource(), TResourceExport::ResourceNotLoadable);
    e.ResourceName = "DOC";
    e.ExportFileName = "a.rtf";
    EXPECT_EQ(e.ExportResource(), TResourceExport::Written);
    EXPECT_EQ(e.ExportResource(), TResourceExport::FileExists);
}

TEST_F(ResourceExport, ADanglingLinkIsAnExistingFile)
{
    fs::create_symlink(m_folder / "target.rtf", "out.rtf");
    TResourceExport e = exporter("rtf", "DOC", "out.rtf");
    EXPECT_EQ(e.ExportResource(), TResourceExport::FileExists);
    EXPECT_FALSE(fs::exists(m_folder / "target.rtf"));

    e.Overwrite = true;
    EXPECT_EQ(e.ExportResource(), TResourceExport::Written);
    EXPECT_FALSE(fs::is_symlink("out.rtf"));
    EXPECT_FALSE(fs::exists(m_folder / "target.rtf")) << "the link is replaced, not followed";
    EXPECT_EQ(contents("out.rtf"), kDocumentText);
}

TEST_F(ResourceExport, AFileThatCannotBeCreatedThrowsWithItsName)
{
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        m_events.clear();
        TResourceExport e = exporter("rtf", "DOC", "no-such-folder/out.rtf");
        e.Overwrite = overwrite;
        try {
            e.ExportResource();
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
            EXPECT_EQ(std::string(error.what()).rfind("no-such-folder/out.rtf: ", 0), 0u) << error.what();
        }
        EXPECT_TRUE(m_events.empty());
    }
}

TEST_F(ResourceExport, AFolderCannotBeOverwritten)
{
    fs::create_directory("out.rtf");
    TResourceExport e = exporter("rtf", "DOC", "out.rtf");
    EXPECT_EQ(e.ExportResource(), TResourceExport::FileExists);
    e.Overwrite = true;
    EXPECT_THROW(e.ExportResource(), std::system_error);
    EXPECT_TRUE(fs::is_directory("out.rtf"));
}

// Each module finds only its own resources: this program's "STATNESK" is not the library's document,
// and the library's documents are not in this program's registry.
TEST_F(ResourceExport, EachModuleHasItsOwnResources)
{
    EXPECT_EQ(resources::findResource("rtf", "PAMATNESK"), nullptr);
    EXPECT_EQ(resources::findResource("rtf", "STATNESK"), &kStatnesk);

    ExtractResourceFile(3);
    EXPECT_EQ(contents("pamstat.rtf").rfind("{\\rtf1\\ansi\\ansicpg1250", 0), 0u);

    TResourceExport e = exporter("rtf", "STATNESK", "mine.rtf");
    EXPECT_EQ(e.ExportResource(), TResourceExport::Written);
    EXPECT_EQ(contents("mine.rtf"), "test");
}

TEST(ModuleResources, RegisteringTwiceChangesNothing)
{
    static const unsigned char bytes[] = {1, 2};
    static const resources::Resource first{"Data", "Twice", bytes, 2};
    static const resources::Resource second{"DATA", "TWICE", bytes, 1};
    resources::registerResource(first);
    resources::registerResource(second);
    resources::registerResource(first);
    EXPECT_EQ(resources::findResource("data", "twice"), &first) << "the first registered wins";
}

} // namespace

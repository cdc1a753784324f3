// The sample game's pages against the tokenizer's title rule: the text that follows a title's
// end tag becomes the title's, up to the next "<" (a "<" right after the tag included), so a
// page that puts its first words or its body tag there loses them. Every sample page ends its
// title with a line break, and every page still shows its text.
#include <filesystem>
#include <fstream>

#include "HtmlTestSupport.h"

namespace {

class HtmlSamplePagesTest : public FHtmlTest {};

// The page files of the sample content's pages folder and of the Thai tool's input folder.
std::vector<std::filesystem::path> HtmlSamplePageFiles() {
    std::vector<std::filesystem::path> Files;
    for (const char* Folder : {"Q5text", "INPUT_THAI_HTML"})
        for (const auto& Entry : std::filesystem::directory_iterator(std::filesystem::path(VELPANE_SOURCE_CONTENT_DIR) / Folder)) {
            const std::string Ext = Entry.path().extension().string();
            if (Ext == ".htm" || Ext == ".html") Files.push_back(Entry.path());
        }
    std::sort(Files.begin(), Files.end());
    return Files;
}

// A page file's text, read as the viewer reads it: UTF-16 little-endian from the first byte.
FString HtmlSamplePageText(const std::filesystem::path& File) {
    std::ifstream In(File, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::u16string Text;
    for (size_t i = 0; i + 1 < Bytes.size(); i += 2)
        Text += (char16_t)((unsigned char)Bytes[i] | (unsigned char)Bytes[i + 1] << 8);
    return FString(Text.c_str());
}

}  // namespace

TEST_F(HtmlSamplePagesTest, NoPageGivesItsTextToItsTitle) {
    const std::vector<std::filesystem::path> Files = HtmlSamplePageFiles();
    ASSERT_GE(Files.size(), 10u);
    for (const std::filesystem::path& File : Files) {
        const std::string Name = File.filename().string();
        FHtmlElementList* List = Parser.CreateElementList(*HtmlSamplePageText(File));
        ASSERT_NE(List, nullptr) << Name;
        INT Texts = 0;
        for (INT i = 0; i < List->Num(); i++) {
            const HtmlElement& E = *(*List)[i];
            if (E.Kind == HEK_Title) {
                if (E.IsStart) {
                    EXPECT_NE(HtmlUtf8(E.Text), "") << Name << ": an empty title";
                } else {
                    EXPECT_EQ(HtmlUtf8(E.Text), "") << Name << ": text after </title>";
                }
            }
            Texts += E.Kind == HEK_Text && E.IsStart;
        }
        EXPECT_GT(Texts, 0) << Name << " shows no text";
        ListParser::DeleteElementList(List);
    }
}

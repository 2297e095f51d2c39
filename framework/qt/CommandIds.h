#pragma once

namespace kavrin {

// The standard command numbers of the menu, the toolbar and the keys.
enum CommandId : unsigned {
    ID_FILE_NEW = 0xE100,
    ID_FILE_OPEN = 0xE101,
    ID_FILE_SAVE = 0xE103,
    ID_FILE_SAVE_AS = 0xE104,
    ID_FILE_PRINT_SETUP = 0xE106,
    ID_FILE_PRINT = 0xE107,
    ID_FILE_PRINT_DIRECT = 0xE108,
    ID_FILE_PRINT_PREVIEW = 0xE109,
    ID_FILE_MRU_FILE1 = 0xE110,
    ID_FILE_MRU_FILE2 = 0xE111,
    ID_FILE_MRU_FILE3 = 0xE112,
    ID_FILE_MRU_FILE4 = 0xE113,
    ID_EDIT_COPY = 0xE122,
    ID_EDIT_CUT = 0xE123,
    ID_EDIT_FIND = 0xE124,
    ID_EDIT_PASTE = 0xE125,
    ID_EDIT_FIND_NEXT = 0xE128,
    ID_EDIT_REPLACE = 0xE129,
    ID_EDIT_UNDO = 0xE12B,
    ID_EDIT_REDO = 0xE12C,
    ID_APP_ABOUT = 0xE140,
    ID_APP_EXIT = 0xE141,
    ID_NEXT_PANE = 0xE150,
    ID_PREV_PANE = 0xE151,
    ID_VIEW_TOOLBAR = 0xE800,
    // The program's own commands, numbered as the framework numbers its
    // applications' commands, from 0x8000 up.
    ID_FILE_EXPORT = 0x8010,
    ID_FILE_IMPORT = 0x8011,
    ID_EDIT_FIND_PREVIOUS = 0x8120,
    ID_EDIT_GOTO_PAIR = 0x8121,
    ID_VIEW_STRING_LIST = 0x8122,
    ID_VIEW_FILTER = 0x8123,
    ID_FILE_COMPARE = 0x8012,
    // Translating against an original.
    ID_FILE_OPEN_ORIGINAL = 0x8240,
    ID_FILE_CLOSE_ORIGINAL = 0x8241,
    ID_EDIT_APPLY_NEXT = 0x8242,
    ID_EDIT_COPY_ORIGINAL = 0x8243,
    ID_GO_NEXT_UNTRANSLATED = 0x8244,
    ID_GO_PREVIOUS_UNTRANSLATED = 0x8245,
    ID_GO_NEXT_WARNING = 0x8246,
    ID_GO_PREVIOUS_WARNING = 0x8247,
    // The translation memory.
    ID_VIEW_SUGGESTIONS = 0x8260,
    ID_EDIT_PRETRANSLATE = 0x8261,
    ID_TOOLS_MEMORY = 0x8262,
    // The glossary.
    ID_TOOLS_GLOSSARY = 0x8280,
    ID_TOOLS_ADD_TERM = 0x8281,
    ID_VIEW_TERMS = 0x8282,
};

} // namespace kavrin

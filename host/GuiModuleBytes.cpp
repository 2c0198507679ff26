// The GUI module's bytes, as the build made them (GuiModule.h), between the
// labels qel_gui_module_bytes and qel_gui_module_end. They sit in a section
// of their own that is only read when the module is opened.
#ifndef QEL_GUI_MODULE_FILE
#error "QEL_GUI_MODULE_FILE must name the GUI module's file"
#endif

asm(".section .rodata.qel_gui_module,\"a\",@progbits\n"
    ".balign 64\n"
    ".globl qel_gui_module_bytes\n"
    ".hidden qel_gui_module_bytes\n"
    "qel_gui_module_bytes:\n"
    ".incbin \"" QEL_GUI_MODULE_FILE "\"\n"
    ".globl qel_gui_module_end\n"
    ".hidden qel_gui_module_end\n"
    "qel_gui_module_end:\n"
    ".previous\n");

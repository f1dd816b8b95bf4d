// SPDX-License-Identifier: GPL-3.0-or-later
// A pointer and keyboard for tests on headless compositors, which have no input devices: the
// wlroots virtual pointer (sway) or KWin's fake input. Reads commands from stdin, one a line:
// "move X Y" (absolute, in the output's pixels), "click" and "key CODE" (a Linux key code, on
// KWin only; wtype types on sway); answers each, and the start, with "ok" once the compositor
// has seen it. The device lives as long as the process, so the seat keeps it between commands.
#include "fake-input-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

enum { leftButton = 0x110, released = 0, pressed = 1 };

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* wlrManager;
static struct org_kde_kwin_fake_input* kwinInput;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
    uint32_t version)
{
    (void)data;
    if (strcmp(interface, wl_seat_interface.name) == 0)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        wlrManager
            = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        kwinInput = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void globalRemove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static uint32_t now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static struct zwlr_virtual_pointer_v1* wlrPointer;
static uint32_t width, height;

static void move(unsigned x, unsigned y)
{
    if (kwinInput) {
        org_kde_kwin_fake_input_pointer_motion_absolute(
            kwinInput, wl_fixed_from_int((int)x), wl_fixed_from_int((int)y));
    } else {
        zwlr_virtual_pointer_v1_motion_absolute(wlrPointer, now(), x, y, width, height);
        zwlr_virtual_pointer_v1_frame(wlrPointer);
    }
}

static void button(uint32_t state)
{
    if (kwinInput) {
        org_kde_kwin_fake_input_button(kwinInput, leftButton, state);
    } else {
        zwlr_virtual_pointer_v1_button(wlrPointer, now(), leftButton, state);
        zwlr_virtual_pointer_v1_frame(wlrPointer);
    }
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    width = (uint32_t)atoi(argv[1]);
    height = (uint32_t)atoi(argv[2]);
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    static const struct wl_registry_listener listener = {global, globalRemove};
    wl_registry_add_listener(wl_display_get_registry(display), &listener, NULL);
    wl_display_roundtrip(display);
    if (kwinInput) {
        org_kde_kwin_fake_input_authenticate(kwinInput, "Tetherling tests", "drive the app");
    } else if (seat && wlrManager) {
        wlrPointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(wlrManager, seat);
    } else {
        fprintf(stderr, "the compositor offers no input for tests\n");
        return 1;
    }
    wl_display_roundtrip(display);
    printf("ok\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        unsigned x, y, code;
        if (sscanf(line, "move %u %u", &x, &y) == 2) {
            move(x, y);
        } else if (strncmp(line, "click", 5) == 0) {
            button(pressed);
            wl_display_roundtrip(display);
            button(released);
        } else if (sscanf(line, "key %u", &code) == 1 && kwinInput) {
            org_kde_kwin_fake_input_keyboard_key(kwinInput, code, pressed);
            wl_display_roundtrip(display);
            org_kde_kwin_fake_input_keyboard_key(kwinInput, code, released);
        } else {
            fprintf(stderr, "unknown command: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf("ok\n");
        fflush(stdout);
    }
    if (wlrPointer)
        zwlr_virtual_pointer_v1_destroy(wlrPointer);
    wl_display_disconnect(display);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/WaylandDisplayPower.h"

#include "dpms-client-protocol.h"
#include "platform/linux/LinuxLog.h"
#include "wlr-output-power-management-unstable-v1-client-protocol.h"

#include <QSocketNotifier>

#include <cstring>
#include <functional>
#include <map>
#include <wayland-client.h>

namespace {

// One output and the power object the compositor reports its mode on.
struct Output
{
    wl_output* output = nullptr;
    zwlr_output_power_v1* wlrPower = nullptr;
    org_kde_kwin_dpms* kdePower = nullptr;
    // Assumed until the compositor says otherwise; report() skips an output once this is false.
    bool supported = true;
    bool off = false;
    // Stays false until the first mode arrives, so that the default of off = false is not taken
    // for a reading.
    bool known = false;
};

} // namespace

// The Wayland side: globals, outputs and their listeners. Reports through `changed`.
class WaylandDisplayPower::Connection
{
public:
    // Only collects the globals and asks for the power objects. The modes are read later by
    // dispatch(), by which time the owner has stored this connection.
    explicit Connection(wl_display* display, std::function<void(bool)> changed)
        : m_display(display)
        , m_changed(std::move(changed))
    {
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &registryListener, this);
        // Blocks until the compositor has answered the registry request, so each global it
        // currently offers has passed through global(). Outputs may be announced before the
        // managers, which is why watching them waits until after this.
        wl_display_roundtrip(m_display);
        for (auto& [name, output] : m_outputs)
            watch(*output);
        m_started = true;
        wl_display_flush(m_display);
    }

    ~Connection()
    {
        // Every proxy has to be destroyed before wl_display_disconnect() frees the display it
        // belongs to.
        for (auto& [name, output] : m_outputs)
            release(*output);
        if (m_wlrManager)
            zwlr_output_power_manager_v1_destroy(m_wlrManager);
        if (m_kdeManager)
            org_kde_kwin_dpms_manager_destroy(m_kdeManager);
        wl_registry_destroy(m_registry);
        wl_display_disconnect(m_display);
    }

    int fd() const { return wl_display_get_fd(m_display); }
    bool offersPower() const { return m_wlrManager || m_kdeManager; }

    // Reads and handles what the compositor sent; false once the connection is gone.
    bool dispatch()
    {
        // Blocks when there is nothing to read, so it is meant to be called when the descriptor is
        // readable.
        if (wl_display_dispatch(m_display) < 0)
            return false;
        // Handlers may have queued requests, such as the power object for a newly plugged output;
        // they would otherwise stay in the client's buffer.
        wl_display_flush(m_display);
        return true;
    }

private:
    static void global(
        void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto* self = static_cast<Connection*>(data);
        if (std::strcmp(interface, wl_output_interface.name) == 0) {
            auto output = std::make_unique<Output>();
            output->output = static_cast<wl_output*>(
                wl_registry_bind(registry, name, &wl_output_interface, 1));
            // The reference outlives the move below, since the Output stays at its place on the
            // heap and only the pointer changes hands.
            Output& added = *output;
            // Keyed by the registry name because that number is all globalRemove() is given.
            self->m_outputs[name] = std::move(output);
            // Outputs plugged in later; the first ones wait until both managers are known.
            if (self->m_started)
                self->watch(added);
        } else if (std::strcmp(interface, zwlr_output_power_manager_v1_interface.name) == 0) {
            self->m_wlrManager = static_cast<zwlr_output_power_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_output_power_manager_v1_interface, 1));
        } else if (std::strcmp(interface, org_kde_kwin_dpms_manager_interface.name) == 0) {
            self->m_kdeManager = static_cast<org_kde_kwin_dpms_manager*>(
                wl_registry_bind(registry, name, &org_kde_kwin_dpms_manager_interface, 1));
        }
    }

    // Also called for globals that are not outputs, which the lookup filters out. The remaining
    // outputs are judged again: with one on and one off, unplugging the one that is on turns the
    // result to asleep.
    static void globalRemove(void* data, wl_registry*, uint32_t name)
    {
        auto* self = static_cast<Connection*>(data);
        const auto found = self->m_outputs.find(name);
        if (found == self->m_outputs.end())
            return;
        self->release(*found->second);
        self->m_outputs.erase(found);
        self->report();
    }

    static void wlrMode(void* data, zwlr_output_power_v1* power, uint32_t mode)
    {
        auto* self = static_cast<Connection*>(data);
        if (Output* output = self->find([power](const Output& o) { return o.wlrPower == power; })) {
            // A wlr mode event is complete in itself and is reported at once, whereas the KDE
            // handlers only store values until kdeDone().
            output->off = mode == ZWLR_OUTPUT_POWER_V1_MODE_OFF;
            output->known = true;
            self->report();
        }
    }

    static void wlrFailed(void* data, zwlr_output_power_v1* power)
    {
        auto* self = static_cast<Connection*>(data);
        // A failed power object sends no more modes, so its output no longer counts in report().
        if (Output* output = self->find([power](const Output& o) { return o.wlrPower == power; }))
            output->supported = false;
    }

    static void kdeSupported(void* data, org_kde_kwin_dpms* power, uint32_t supported)
    {
        auto* self = static_cast<Connection*>(data);
        if (Output* output = self->find([power](const Output& o) { return o.kdePower == power; }))
            output->supported = supported != 0;
    }

    static void kdeMode(void* data, org_kde_kwin_dpms* power, uint32_t mode)
    {
        auto* self = static_cast<Connection*>(data);
        if (Output* output = self->find([power](const Output& o) { return o.kdePower == power; })) {
            // 0 is on; standby, suspend and off all leave the screen dark.
            output->off = mode != 0;
            output->known = true;
        }
    }

    static void kdeDone(void* data, org_kde_kwin_dpms*)
    {
        static_cast<Connection*>(data)->report();
    }

    void watch(Output& output)
    {
        // The wlr protocol wins when both are offered, so an output has at most one power object.
        // With neither manager both pointers stay null, and release() checks for that.
        if (m_wlrManager) {
            output.wlrPower
                = zwlr_output_power_manager_v1_get_output_power(m_wlrManager, output.output);
            // Events carry only the proxy, so the handlers get this connection as data and look
            // the output up with find().
            zwlr_output_power_v1_add_listener(output.wlrPower, &wlrListener, this);
        } else if (m_kdeManager) {
            output.kdePower = org_kde_kwin_dpms_manager_get(m_kdeManager, output.output);
            org_kde_kwin_dpms_add_listener(output.kdePower, &kdeListener, this);
        }
    }

    void release(Output& output)
    {
        if (output.wlrPower)
            zwlr_output_power_v1_destroy(output.wlrPower);
        if (output.kdePower)
            org_kde_kwin_dpms_release(output.kdePower);
        wl_output_destroy(output.output);
    }

    template<typename Match>
    Output* find(Match match)
    {
        for (auto& [name, output] : m_outputs) {
            if (match(*output))
                return output.get();
        }
        return nullptr;
    }

    // Asleep when every output whose mode is known is off.
    void report()
    {
        bool any = false;
        bool allOff = true;
        for (const auto& [name, output] : m_outputs) {
            if (!output->supported || !output->known)
                continue;
            any = true;
            allOff = allOff && output->off;
        }
        // Without one usable reading nothing is reported; otherwise allOff would still hold its
        // initial true and claim that the displays sleep.
        if (any)
            m_changed(allOff);
    }

    // libwayland keeps the pointer to a listener rather than a copy, so these need static storage.
    // The entries must follow the order of the protocol's events.
    static constexpr wl_registry_listener registryListener {global, globalRemove};
    static constexpr zwlr_output_power_v1_listener wlrListener {wlrMode, wlrFailed};
    static constexpr org_kde_kwin_dpms_listener kdeListener {kdeSupported, kdeMode, kdeDone};

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    zwlr_output_power_manager_v1* m_wlrManager = nullptr;
    org_kde_kwin_dpms_manager* m_kdeManager = nullptr;
    std::map<uint32_t, std::unique_ptr<Output>> m_outputs;
    std::function<void(bool)> m_changed;
    bool m_started = false;
};

WaylandDisplayPower::WaylandDisplayPower(QObject* parent)
    : QObject(parent)
{
}

WaylandDisplayPower::~WaylandDisplayPower()
{
    stop();
}

void WaylandDisplayPower::start()
{
    // A live m_connection marks the object as started; after a failed start it is null, so start()
    // may be tried again.
    if (m_connection || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        qCDebug(lcSession) << "no Wayland display for the display power";
        return;
    }
    // -1 equals neither 0 nor 1, so the first reading always gets through. Readings of on, on, off
    // go from -1 to 0 (emitted), 0 again (dropped), then 1 (emitted). The lambda owns its copy, so
    // a restart begins afresh.
    int last = -1;
    m_connection = std::make_unique<Connection>(display, [this, last](bool asleep) mutable {
        if (static_cast<int>(asleep) == last)
            return;
        last = asleep;
        qCDebug(lcSession) << "Wayland outputs" << (asleep ? "off" : "on");
        Q_EMIT reported(asleep);
    });
    // Can be decided right away, because the constructor's round trip has already brought in the
    // managers.
    if (!m_connection->offersPower()) {
        qCDebug(lcSession) << "the compositor tells no display power";
        m_connection.reset();
        return;
    }
    // Qt's event loop watches the descriptor, so dispatch() runs only when the compositor has sent
    // something or has hung up.
    m_notifier = new QSocketNotifier(m_connection->fd(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        if (!m_connection->dispatch()) {
            qCDebug(lcSession) << "the compositor went away";
            stop();
        }
    });
}

void WaylandDisplayPower::stop()
{
    // The notifier goes first, since it watches a descriptor that is closed along with the
    // connection.
    delete m_notifier;
    m_notifier = nullptr;
    m_connection.reset();
}

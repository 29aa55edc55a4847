// Stands in for the print manager's client library. Its password is whatever it was last told, so that a job's header
// shows what crossed the boundary, and it notes its end in the environment, which outlives the library.
#include <windows.h>

#include <optional>
#include <string>

namespace {

// The order of these is the table of operations.
class Client {
public:
    explicit Client(const wchar_t* fileName) : m_password(fileName) {}

    virtual void* Destroy(unsigned flags) {
        SetEnvironmentVariableW(L"PRINT_MANAGER_DESTROYED", std::to_wstring(flags).c_str());
        m_password.clear();
        return this;
    }
    virtual void Position1() {}
    virtual void Position2() {}
    virtual void Position3() {}
    virtual void Position4() {}
    virtual void GetItem(unsigned item, wchar_t* buffer, unsigned* size) {
        if (item == 19) buffer[m_password.copy(buffer, *size - 1)] = 0;
    }
    virtual void SetItem(unsigned item, const wchar_t* text) {
        if (item == 8) m_password.append(L" ").append(text);
    }

private:
    std::wstring m_password;
};

// Not a static inside GetClass: the guard of one leaves two handles behind at each unload.
std::optional<Client> g_client;

}  // namespace

extern "C" __declspec(dllexport) void* GetClass(const wchar_t* fileName) {
    return &g_client.emplace(fileName);
}

// SPDX-FileCopyrightText: 2026 Zorvan contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer as Windows shows it (computerfolder.h, computersystem.h): the
// drive under a folder, the network adapters, the start of the user's
// logon.

// winsock2.h before windows.h, which would bring the old winsock.h;
// ws2ipdef.h before iphlpapi.h, for MIB_IF_ROW2; iphlpapi.h after them all.
// (Blocks of their own, so that sorting keeps the order.)
#include <winsock2.h>

#include <ws2ipdef.h>

#include <windows.h>

#include <iphlpapi.h>
#include <ntddndis.h>

#include "platform/computerfolder.h"
#include "platform/computersystem.h"

#include "platform/windowsnames.h"

#include <QFile>
#include <QUuid>

#include <array>
#include <vector>

namespace zorvan {

using windows::fromNativeName;
using windows::nativeName;

namespace {

// A mobile broadband card's interface types, which MinGW's headers lack.
constexpr quint32 mobileBroadband = 243;     // IF_TYPE_WWANPP
constexpr quint32 mobileBroadbandCdma = 244; // IF_TYPE_WWANPP2

// The whole name of the file or folder `path` leads to, links and mapped
// drives followed (a file on a mapped drive is named by its share,
// "\\?\UNC\server\share\..."); empty when Windows cannot say.
QString finalName(const QString &path)
{
    const HANDLE handle = ::CreateFileW(nativeName(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, name.data(), DWORD(name.size()), VOLUME_NAME_DOS);
    if (length >= name.size()) { // too long for the buffer: the length it needs
        name.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, name.data(), DWORD(name.size()), VOLUME_NAME_DOS);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= name.size())
        return {};
    name.resize(length);
    return QString::fromStdWString(name);
}

// The kind of drive the folder `path` lies on.
DriveKind driveKindOf(const QString &path)
{
    std::wstring root(MAX_PATH + 1, L'\0');
    if (!::GetVolumePathNameW(nativeName(path).c_str(), root.data(), DWORD(root.size())))
        return DriveKind::Unknown;
    switch (::GetDriveTypeW(root.c_str())) {
    case DRIVE_FIXED:
        return DriveKind::Fixed;
    case DRIVE_REMOVABLE:
        return DriveKind::Removable;
    case DRIVE_REMOTE:
        return DriveKind::Remote;
    case DRIVE_CDROM:
        return DriveKind::CdRom;
    case DRIVE_RAMDISK:
        return DriveKind::RamDisk;
    default:
        return DriveKind::Unknown;
    }
}

bool startsWith(QStringView text, const char *start)
{
    return text.startsWith(QLatin1String(start), Qt::CaseInsensitive);
}

// "52-54-00-12-34-56".
QByteArray addressText(const BYTE *bytes, ULONG length)
{
    return QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(length)).toHex('-').toUpper();
}

// The Plug and Play device of the adapter whose name (a GUID) is
// `adapterName`, as Windows keeps it among the network connections.
QString deviceIdOf(const char *adapterName)
{
    const std::wstring key = L"SYSTEM\\CurrentControlSet\\Control\\Network\\"
                             L"{4D36E972-E325-11CE-BFC1-08002BE10318}\\"
        + QString::fromLatin1(adapterName).toStdWString() + L"\\Connection";
    std::array<wchar_t, 512> id{};
    DWORD size = DWORD(sizeof(id));
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"PnPInstanceId", RRF_RT_REG_SZ, nullptr, id.data(),
                       &size)
        != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(id.data());
}

// The key this user's logon keeps its start in. Volatile: Windows keeps it
// in memory alone, and forgets it when the user logs off or the computer
// stops.
constexpr wchar_t startKey[] = L"Software\\Zorvan\\Start";
constexpr wchar_t startValue[] = L"Start";

// The start as kept: "ID TIME".
BootStamp readStart(HKEY key)
{
    std::array<wchar_t, 128> text{};
    DWORD size = DWORD(sizeof(text) - sizeof(wchar_t));
    if (::RegGetValueW(key, nullptr, startValue, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS)
        return {};
    const QStringList words = QString::fromWCharArray(text.data()).split(u' ');
    if (words.size() != 2)
        return {};
    const QDateTime started = QDateTime::fromString(words.at(1), Qt::ISODate);
    if (words.at(0).isEmpty() || !started.isValid() || started.timeSpec() != Qt::UTC)
        return {};
    return BootStamp{words.at(0).toLatin1(), started};
}

} // namespace

FileSystemKind fileSystemKind(QStringView path, DriveKind drive)
{
    if (startsWith(path, "\\\\?\\UNC\\") || startsWith(path, "//?/UNC/"))
        return FileSystemKind::Network;
    // "\\?\C:\..." and "\\.\C:\..." are on the drive they name.
    const bool device = startsWith(path, "\\\\?\\") || startsWith(path, "\\\\.\\") || startsWith(path, "//?/")
        || startsWith(path, "//./");
    if (!device && (startsWith(path, "\\\\") || startsWith(path, "//")))
        return FileSystemKind::Network;
    return drive == DriveKind::Remote ? FileSystemKind::Network : FileSystemKind::Local;
}

FileSystemKind fileSystemKindOf(const files::Folder &folder)
{
    const QString final = finalName(folder.path);
    const QString path = final.isEmpty() ? folder.path : fromNativeName(final);
    return fileSystemKind(final.isEmpty() ? folder.path : final, driveKindOf(path));
}

NetworkInterface::Kind adapterKind(const NetworkAdapter &adapter)
{
    using Kind = NetworkInterface::Kind;
    if (adapter.interfaceType == IF_TYPE_SOFTWARE_LOOPBACK || adapter.interfaceType == IF_TYPE_TUNNEL
        || adapter.interfaceType == IF_TYPE_PPP || adapter.tunnel || adapter.endPoint || !adapter.hardware)
        return Kind::Passing;
    const QString bus = adapter.deviceId.section(u'\\', 0, 0).toUpper();
    if (bus == u"USB" || bus == u"PCMCIA" || bus == u"BTH" || bus == u"BTHENUM")
        return Kind::Removable;
    switch (adapter.physicalMedium) {
    case NdisPhysicalMediumWirelessLan:
    case NdisPhysicalMediumWirelessWan:
    case NdisPhysicalMediumNative802_11:
    case NdisPhysicalMediumBluetooth:
    case NdisPhysicalMediumWiMax:
    case NdisPhysicalMediumUWB:
        return Kind::Removable;
    default:
        break;
    }
    if (adapter.interfaceType == IF_TYPE_IEEE80211 || adapter.interfaceType == mobileBroadband
        || adapter.interfaceType == mobileBroadbandCdma)
        return Kind::Removable;
    return Kind::Builtin;
}

QList<NetworkInterface> networkInterfaces(const QList<NetworkAdapter> &adapters)
{
    QList<NetworkInterface> interfaces;
    for (const NetworkAdapter &adapter : adapters)
        interfaces << NetworkInterface{adapter.name, adapter.address, adapterKind(adapter)};
    return interfaces;
}

QList<NetworkAdapter> networkAdapters()
{
    // Every adapter, bound to IP or not, so that the choice does not change
    // when an administrator unbinds one.
    constexpr ULONG flags = GAA_FLAG_SKIP_UNICAST | GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST
        | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_INCLUDE_ALL_INTERFACES;
    // The list may grow between asking its size and reading it.
    std::vector<unsigned char> buffer(16 * 1024);
    ULONG size = ULONG(buffer.size());
    ULONG result = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 3 && result == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.resize(size);
        result = ::GetAdaptersAddresses(AF_UNSPEC, flags, nullptr,
                                        reinterpret_cast<IP_ADAPTER_ADDRESSES *>(buffer.data()), &size);
    }
    QList<NetworkAdapter> adapters;
    if (result != NO_ERROR)
        return adapters;
    for (auto *entry = reinterpret_cast<const IP_ADAPTER_ADDRESSES *>(buffer.data()); entry != nullptr;
         entry = entry->Next) {
        NetworkAdapter adapter;
        adapter.name = QString::fromWCharArray(entry->FriendlyName);
        adapter.address = addressText(entry->PhysicalAddress, entry->PhysicalAddressLength);
        adapter.interfaceType = entry->IfType;
        adapter.tunnel = entry->TunnelType != TUNNEL_TYPE_NONE;
        MIB_IF_ROW2 row{};
        row.InterfaceLuid = entry->Luid;
        if (::GetIfEntry2(&row) == NO_ERROR) {
            // A filter module (a firewall's, a virtual switch's) is no card
            // of its own.
            adapter.hardware = row.InterfaceAndOperStatusFlags.HardwareInterface
                && !row.InterfaceAndOperStatusFlags.FilterInterface;
            adapter.endPoint = row.InterfaceAndOperStatusFlags.EndPointInterface;
            adapter.physicalMedium = quint32(row.PhysicalMediumType);
        }
        adapter.deviceId = deviceIdOf(entry->AdapterName);
        adapters << adapter;
    }
    return adapters;
}

QList<NetworkInterface> networkInterfaces()
{
    return networkInterfaces(networkAdapters());
}

// Windows gives no ID of a start of the computer. Its MachineGuid
// (HKLM\SOFTWARE\Microsoft\Cryptography), which names the computer folder
// with the host name, lies on the disk and is copied with it. The time the
// system started (the clock less GetTickCount64()) is the computer's own,
// but it is worked out anew at each asking, and moves with every
// correction of the clock: two runs of the program within one start would
// take each other for two computers. So the program makes the start
// itself: the first run after the user logs on makes up a random ID and
// notes the time, in a volatile registry key, which Windows keeps in
// memory alone. Every later run of the program in that logon reads the
// same; a disk image never holds it, and the next logon makes a new one.
// A start of a logon follows the previous logon's as the computer's starts
// follow each other, so the rule of computerfolder.h holds as it is. (Two
// users logged on at once whose programs both write, by switching between
// them, are taken for two computers.)
BootStamp thisBoot()
{
    // Runs of the program that start together make one start, not two.
    const HANDLE lock = ::CreateMutexW(nullptr, FALSE, L"Local\\Zorvan start");
    if (lock == nullptr)
        return {};
    const DWORD waited = ::WaitForSingleObject(lock, INFINITE);
    BootStamp start;
    HKEY zorvan = nullptr;
    HKEY key = nullptr;
    // The key above it is an ordinary one: the settings live beside it.
    if ((waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        && ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Zorvan", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_CREATE_SUB_KEY, nullptr, &zorvan, nullptr)
            == ERROR_SUCCESS
        && ::RegCreateKeyExW(zorvan, L"Start", 0, nullptr, REG_OPTION_VOLATILE,
                             KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr)
            == ERROR_SUCCESS) {
        start = readStart(key);
        if (start.id.isEmpty()) {
            const BootStamp made{QUuid::createUuid().toByteArray(QUuid::WithoutBraces),
                                 QDateTime::currentDateTimeUtc()};
            const std::wstring text = QString::fromLatin1(made.id + ' '
                                                          + made.started.toString(Qt::ISODate).toLatin1())
                                          .toStdWString();
            if (::RegSetValueExW(key, startValue, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                                 DWORD((text.size() + 1) * sizeof(wchar_t)))
                == ERROR_SUCCESS)
                start = made;
        }
    }
    if (key != nullptr)
        ::RegCloseKey(key);
    if (zorvan != nullptr)
        ::RegCloseKey(zorvan);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED)
        ::ReleaseMutex(lock);
    ::CloseHandle(lock);
    return start;
}

void overwriteFile(const files::Folder &folder, const QString &fileName, const QByteArray &bytes)
{
    // ReadWrite makes the file when it is missing and keeps what it holds.
    QFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size())
        return;
    file.resize(bytes.size());
}

} // namespace zorvan

#pragma once

#include <cstdint>
#include <string>

// Serial ports are numbered as on the unit's original platform ("COM1" to
// "COM98"). SerialPortPath() turns a number into a device path: a path set for
// that number wins (the port scan, tests with a pty), else /dev/ttyS<n-1>.
std::string SerialPortPath(int port);
void SetSerialPortPath(int port, const std::string& path);
void ClearSerialPortPaths();

// A serial port opened with termios for binary frames: raw, no echo, no flow
// control, non-blocking. Owned by one thread at a time.
class SerialPort
{
public:
    // Encodings of the line settings as the callers pass them.
    static constexpr int kNoParity = 0;
    static constexpr int kOddParity = 1;
    static constexpr int kEvenParity = 2;
    static constexpr int kOneStopBit = 0;
    static constexpr int kTwoStopBits = 2;

    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens the device exclusively and sets the line; false (nothing left
    // open) on any failure or an unsupported setting.
    bool Open(const std::string& path, int baud, int dataBits, int parity, int stopBits);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

    // The port's current baud rate as the line settings hold it; 0 when unknown.
    int Baud() const;
    // Discards what waits in both directions.
    void Purge();
    // Discards only what was received; what was written still goes out.
    void PurgeInput();
    // Reads what is waiting: the count, 0 when nothing waits, -1 when the port
    // failed or hung up.
    int Read(std::uint8_t* buffer, int capacity);
    // Writes every byte; waits at most about a second while the output is full.
    bool Write(const std::uint8_t* bytes, int length);

private:
    int m_fd = -1;
};

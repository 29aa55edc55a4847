// The canvas as a memory device context of GDI.
#include "platform/canvas.h"

#include <windows.h>

#include "platform/win32/gdi_object.h"
#include "platform/win32/wide.h"

namespace pcl5e::platform {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr UINT kOneUnclippedLine = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;

// Owns an object and keeps it selected for a scope: GDI does not delete one that is still selected.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ created) : m_dc(dc), m_object(created), m_previous(SelectObject(dc, created)) {}
    ~Selected() { SelectObject(m_dc, m_previous); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_dc;
    GdiObject m_object;
    HGDIOBJ m_previous;
};

RECT ToRect(const Canvas::Area& area) {
    return {area.left, area.top, area.right, area.bottom};
}

HFONT MakeFont(const Canvas::Font& font) {
    LOGFONTA description{};
    description.lfHeight = font.height;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = static_cast<BYTE>(font.charSet);
    font.face.copy(description.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&description);
}

class GdiCanvas final : public Canvas {
public:
    explicit GdiCanvas(HGDIOBJ bitmap)
        : m_dc(CreateCompatibleDC(nullptr)), m_previousBitmap(SelectObject(m_dc, bitmap)) {
        SetTextColor(m_dc, kBlack);
    }
    ~GdiCanvas() override {
        GdiFlush();  // GDI batches its calls, and the bits are about to be read directly.
        SelectObject(m_dc, m_previousBitmap);
        DeleteDC(m_dc);
    }
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void FillBlack(const Area& area) override {
        const GdiObject brush(CreateSolidBrush(kBlack));
        const RECT rect = ToRect(area);
        FillRect(m_dc, &rect, static_cast<HBRUSH>(brush.get()));
    }

    void DrawBox(const Area& area, i32 outlineWidth) override {
        const Selected pen(m_dc, CreatePen(PS_SOLID, outlineWidth, kBlack));
        const Selected brush(m_dc, CreateSolidBrush(kWhite));
        Rectangle(m_dc, area.left, area.top, area.right, area.bottom);
    }

    void FillPolygon(std::span<const Position> corners, u8 gray) override {
        if (corners.empty()) return;
        const Selected brush(m_dc, CreateSolidBrush(RGB(gray, gray, gray)));
        BeginPath(m_dc);
        MoveToEx(m_dc, corners[0].x, corners[0].y, nullptr);
        for (const Position& corner : corners.subspan(1)) LineTo(m_dc, corner.x, corner.y);
        CloseFigure(m_dc);
        EndPath(m_dc);
        FillPath(m_dc);
    }

    void DrawCentredText(const Text& text, const Font& font, const Area& area) override {
        DrawTextIn(text, font, area, kOneUnclippedLine | DT_CENTER);
    }

    void DrawRightToLeftText(const Text& text, const Font& font, const Area& area) override {
        DrawTextIn(text, font, area, kOneUnclippedLine | DT_RIGHT | DT_RTLREADING);
    }

    void DrawTextAt(const Text& text, const Font& font, Position topLeft) override {
        const Selected selected(m_dc, MakeFont(font));
        if (const auto* narrow = std::get_if<std::string>(&text)) {
            TextOutA(m_dc, topLeft.x, topLeft.y, narrow->data(), static_cast<int>(narrow->size()));
        } else if (const auto* wide = std::get_if<std::u16string>(&text)) {
            TextOutW(m_dc, topLeft.x, topLeft.y, AsWin32(wide->data()), static_cast<int>(wide->size()));
        }
    }

private:
    void DrawTextIn(const Text& text, const Font& font, const Area& area, UINT format) {
        const Selected selected(m_dc, MakeFont(font));
        RECT rect = ToRect(area);
        if (const auto* narrow = std::get_if<std::string>(&text)) {
            DrawTextA(m_dc, narrow->data(), static_cast<int>(narrow->size()), &rect, format);
        } else if (const auto* wide = std::get_if<std::u16string>(&text)) {
            DrawTextW(m_dc, AsWin32(wide->data()), static_cast<int>(wide->size()), &rect, format);
        }
    }

    HDC m_dc;
    HGDIOBJ m_previousBitmap;
};

}  // namespace

std::unique_ptr<Canvas> Canvas::OnBitmap(void* bitmapHandle) {
    return std::make_unique<GdiCanvas>(bitmapHandle);
}

}  // namespace pcl5e::platform

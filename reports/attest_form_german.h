#pragma once
// The German national attestation of activities, for days a driver drove no vehicle for reasons the
// EU form does not list. German only; the page is TReportData::DrawAttActGer (report_data.h).

#include "GroupTable.h"

// Page units, in the table's order.
#include "fmuAuthKey.h"
#include "fmuCashControl.h"
#include "fmuCashCore.h"
#include "fmuCashDrawer.h"
#include "fmuCashTotalizer.h"
#include "fmuCommand.h"
#include "fmuConnection.h"
#include "fmuConnectionTest.h"
#include "fmuDateTime.h"
#include "fmuDB.h"
#include "fmuDBSession.h"
#include "fmuDeviceStatus.h"
#include "fmuExtendedService.h"
#include "fmuFN.h"
#include "fmuFNAgent.h"
#include "fmuFNArchive.h"
#include "fmuFNCheckAttributes.h"
#include "fmuFNData.h"
#include "fmuFNFiscalization.h"
#include "fmuFNKTN.h"
#include "fmuFNKTN2.h"
#include "fmuFNOFD.h"
#include "fmuFNOperation.h"
#include "fmuFNOperation2.h"
#include "fmuFNTag.h"
#include "fmuFindDevice.h"
#include "fmuFirmwareUpdate.h"
#include "fmuFont.h"
#include "fmuFullStatus.h"
#include "fmuIBMPrinter.h"
#include "fmuLoader.h"
#include "fmuLogicDevice.h"
#include "fmuMinimizeEF.h"
#include "fmuNonClearableSumm.h"
#include "fmuPresenter.h"
#include "fmuPrintAttribute.h"
#include "fmuPrintBuffer.h"
#include "fmuPrintCheckAttributeParams.h"
#include "fmuPrintHeader.h"
#include "fmuPrintOperations.h"
#include "fmuPrintServer.h"
#include "fmuPrintTest.h"
#include "fmuPrintText.h"
#include "fmuReadDump.h"
#include "fmuReceipt.h"
#include "fmuReboot.h"
#include "fmuReports.h"
#include "fmuResetSettings.h"
#include "fmuRNM.h"
#include "fmuSDCard.h"
#include "fmuTable.h"
#include "fmuTaxOfficer.h"
#include "fmuTaxOfficer2.h"
#include "fmuTest.h"
#include "fmuTestEncoding.h"
#include "fmuTestMultiReceipt.h"
#include "fmuTestReceipt.h"
#include "fmuTotalizers.h"
#include "fmuWares.h"
#include "fmuWorkTotalizer.h"
#include "fmuWriteSerial.h"
#include "fmu2DBarcode.h"
#include "fmuLusmar.h"
#include "fmuPDF417.h"
#include "fmuPrintBarcode.h"
#include "fmuPrintBarcodePrinter.h"
#include "fmuPrintImage.h"
#include "fmuPrintImage2.h"
#include "fmuPrintLine.h"

namespace tessarin {

// Each group lists its page classes in tab order (CreatePage<TfmX>). A page joins its group here when its
// unit exists; the comment of each group names the classes of the group in their places.
const TGroupTable &GroupTable()
{
    static const TGroupTable table = [] {
        const QStringList c = GroupCaptions();
        return TGroupTable{
            // TfmDeviceStatus, TfmFullStatus
            {c.at(0), {&CreatePage<TfmDeviceStatus>, &CreatePage<TfmFullStatus>}},
            // TfmFN, TfmFNFiscalization, TfmFNData, TfmFNOFD, TfmFNArchive, TfmRNM
            {c.at(1), {&CreatePage<TfmFN>, &CreatePage<TfmFNFiscalization>, &CreatePage<TfmFNData>,
                       &CreatePage<TfmFNOFD>, &CreatePage<TfmFNArchive>, &CreatePage<TfmRNM>}},
            // TfmFNOperation, TfmFNCheckAttributes, TfmFNTag, TfmFNOperation2, TfmFNKTN, TfmFNKTN2, TfmFNAgent
            {c.at(2),
             {&CreatePage<TfmFNOperation>, &CreatePage<TfmFNCheckAttributes>, &CreatePage<TfmFNTag>,
              &CreatePage<TfmFNOperation2>, &CreatePage<TfmFNKTN>, &CreatePage<TfmFNKTN2>, &CreatePage<TfmFNAgent>}},
            // TfmReceipt, TfmTestReceipt, TfmTestMultiReceipt
            {c.at(3), {&CreatePage<TfmReceipt>, &CreatePage<TfmTestReceipt>, &CreatePage<TfmTestMultiReceipt>}},
            // TfmReports
            {c.at(4), {&CreatePage<TfmReports>}},
            // TfmPrintText, TfmPrintHeader, TfmPrintAttribute, TfmPrintBuffer, TfmPrintOperations, TfmPrintTest,
            // TfmTestEncoding
            {c.at(5),
             {&CreatePage<TfmPrintText>, &CreatePage<TfmPrintHeader>, &CreatePage<TfmPrintAttribute>,
              &CreatePage<TfmPrintBuffer>, &CreatePage<TfmPrintOperations>, &CreatePage<TfmPrintTest>,
              &CreatePage<TfmTestEncoding>}},
            // TfmPrintImage, TfmPrintImage2, TfmPrintBarcode, TfmPrintBarcodePrinter, TfmPrintLine, Tfm2DBarcode,
            // TfmPDF417
            {c.at(6), {&CreatePage<TfmPrintImage>, &CreatePage<TfmPrintImage2>, &CreatePage<TfmPrintBarcode>,
                       &CreatePage<TfmPrintBarcodePrinter>, &CreatePage<TfmPrintLine>, &CreatePage<Tfm2DBarcode>,
                       &CreatePage<TfmPDF417>}},
            // TfmTable, TfmTotalizers, TfmCashTotalizer, TfmWorkTotalizer, TfmFont, TfmWares, TfmLoader,
            // TfmNonClearableSumm, TfmPrintCheckAttributeParams, TfmMinimizeEF
            {c.at(7), {&CreatePage<TfmTable>, &CreatePage<TfmTotalizers>, &CreatePage<TfmCashTotalizer>,
                       &CreatePage<TfmWorkTotalizer>, &CreatePage<TfmFont>, &CreatePage<TfmWares>,
                       &CreatePage<TfmLoader>, &CreatePage<TfmNonClearableSumm>,
                       &CreatePage<TfmPrintCheckAttributeParams>, &CreatePage<TfmMinimizeEF>}},
            // TfmFirmwareUpdate, TfmDateTime, TfmWriteSerial, TfmResetSettings, TfmReadDump, TfmCashDrawer,
            // TfmSDCard, TfmTaxOfficer, TfmTaxOfficer2, TfmAuthKey, TfmReboot
            {c.at(8), {&CreatePage<TfmFirmwareUpdate>, &CreatePage<TfmDateTime>, &CreatePage<TfmWriteSerial>,
                       &CreatePage<TfmResetSettings>, &CreatePage<TfmReadDump>, &CreatePage<TfmCashDrawer>,
                       &CreatePage<TfmSDCard>, &CreatePage<TfmTaxOfficer>, &CreatePage<TfmTaxOfficer2>,
                       &CreatePage<TfmAuthKey>, &CreatePage<TfmReboot>}},
            // TfmDB, TfmDBSession
            {c.at(9), {&CreatePage<TfmDB>, &CreatePage<TfmDBSession>}},
            // TfmExtendedService, TfmConnectionTest, TfmLogicDevice, TfmFindDevice, TfmPrintServer, TfmCashControl,
            // TfmPresenter, TfmIBMPrinter, TfmCommand, TfmCashCore, TfmTest, TfmConnection
            {c.at(10), {&CreatePage<TfmExtendedService>, &CreatePage<TfmConnectionTest>, &CreatePage<TfmLogicDevice>,
                        &CreatePage<TfmFindDevice>, &CreatePage<TfmPrintServer>, &CreatePage<TfmCashControl>,
                        &CreatePage<TfmPresenter>, &CreatePage<TfmIBMPrinter>, &CreatePage<TfmCommand>,
                        &CreatePage<TfmCashCore>, &CreatePage<TfmTest>, &CreatePage<TfmConnection>}},
            // TfmLusmar
            {c.at(11), {&CreatePage<TfmLusmar>}},
        };
    }();
    return table;
}

} // namespace tessarin

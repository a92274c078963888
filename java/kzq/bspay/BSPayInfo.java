package kzq.bspay;

import java.util.ArrayList;

/** BShark's pay information: an error code, an order id and the SMS price points offered. */
public final class BSPayInfo {
    private final String errorCode;
    private final String orderId;
    private final ArrayList<BSPSMSInfo> psmsInfoList;

    public BSPayInfo(String errorCode, String orderId, ArrayList<BSPSMSInfo> psmsInfoList) {
        this.errorCode = errorCode;
        this.orderId = orderId;
        this.psmsInfoList = psmsInfoList;
    }

    public String getErrorCode() {
        return errorCode;
    }

    public String getOrderId() {
        return orderId;
    }

    public ArrayList<BSPSMSInfo> getPsmsInfoList() {
        return psmsInfoList;
    }
}

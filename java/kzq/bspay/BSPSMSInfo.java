package kzq.bspay;

/** One SMS price point of BShark's pay information. */
public final class BSPSMSInfo {
    private final String amount;
    private final String coinUnit;
    private final String currency;
    private final String price;
    private final String keyWord;
    private final String psmsConfId;
    private final String shortCode;

    public BSPSMSInfo(String amount, String coinUnit, String currency, String price, String keyWord,
            String psmsConfId, String shortCode) {
        this.amount = amount;
        this.coinUnit = coinUnit;
        this.currency = currency;
        this.price = price;
        this.keyWord = keyWord;
        this.psmsConfId = psmsConfId;
        this.shortCode = shortCode;
    }

    public String getAmount() {
        return amount;
    }

    public String getCoinUnit() {
        return coinUnit;
    }

    public String getCurrency() {
        return currency;
    }

    public String getPrice() {
        return price;
    }

    public String getKeyWord() {
        return keyWord;
    }

    public String getPsmsConfId() {
        return psmsConfId;
    }

    public String getShortCode() {
        return shortCode;
    }
}
